/*
 * Builds the player's state machine. LocomotionStates lists the ground and air states, whose blend
 * trees mix clips by parameter values and whose transitions name their targets.
 * CharacterAnimations adds the parkour states and keeps the result for later callers. The names
 * are plain strings, so a renamed state or parameter must change wherever it is used.
 */
#include "content/controllers/character_controller.h"

#include "content/clips/locomotion_clips.h"
#include "content/controllers/parkour_states.h"

namespace content {
namespace {

// "moveAmount" is the speed over this.
constexpr float kRunSpeed = 4.5f;

// `straight` with a turn to either side, by "rotation".
Motion Turning(Motion straight, Motion right) {
  // The right turn is the one turning clip needed, as the left is its mirror.
  return Blend1D("rotation", {{-0.5f, Mirrored(right)}, {0, straight}, {0.5f, right}});
}

Motion Upright() {
  const ClipPtr ready = ReadyClip();
  // Each threshold is a speed over kRunSpeed: 2 / 4.5 puts the walk at about 0.44 and 6.5 / 4.5
  // puts the sprint at about 1.44.
  const Motion forward = Blend1D(
      "moveAmount",
      {{0, Turning(ready, TurnInPlaceClip())},
       {0.7f / kRunSpeed, StrollClip()},
       {2 / kRunSpeed, WalkClip()},
       {1, Blend1D("rotation", {{-0.5f, RunBankedClip(kL)}, {0, RunClip()}, {0.5f, RunBankedClip(kR)}})},
       {6.5f / kRunSpeed, SprintClip()}});
  // The forward thresholds, 0.45 and 1.45, are close to those above, so a switch of locomotionType
  // keeps the gait.
  const Motion strafing = Blend2D("strafeAmount", "moveAmount",
                                  {{{0, 0}, ready},
                                   {{0, 0.45f}, WalkClip()},
                                   {{0, 1}, RunClip()},
                                   {{0, 1.45f}, SprintClip()},
                                   {{1, 0}, StrafeClip(90)},
                                   {{-1, 0}, StrafeClip(-90)},
                                   {{0, -1}, StrafeClip(180)}});
  return Blend1D("locomotionType", {{0, forward}, {1, strafing}});
}

Motion OnBeam() {
  const Motion still = Blend1D("crouchType", {{0, BalanceIdleClip(true)}, {1, BalanceIdleClip(false)}});
  // The speed goes both to the clip and to its threshold, so the two must change together.
  return Blend1D(
      "moveAmount",
      {{0, still}, {1.2f / kRunSpeed, BalanceWalkClip(1.2f)}, {3.9f / kRunSpeed, BalanceWalkClip(3.9f)}});
}

}  // namespace

AnimatorController LocomotionStates() {
  AnimatorController controller;
  // This assignment replaces the list, so it comes before the Declare calls.
  controller.parameters = {{"IsGrounded", ParameterType::Bool, 1}};
  controller.Declare(ParameterType::Bool, {"turnback Mirror"});
  controller.Declare(ParameterType::Float,
                     {"moveAmount", "strafeAmount", "rotation", "idleType", "crouchType", "locomotionType",
                      "fallAmount", "RunToStopAmount", "airTime", "leftFootIK", "rightFootIK"});
  // Time in the air decides here and not IsGrounded, so a hop of up to 0.11 does not start a fall.
  const Transition falls{"FallIdle", {IfAbove("airTime", 0.11f)}, 0.15f};
  const Transition keepsFalling{"FallIdle", {IfNot("IsGrounded")}, 0.12f, 1};
  controller.states = {
      {"Locomotion", Blend1D("idleType", {{0.1f, Upright()}, {0.9f, OnBeam()}}), {falls}},
      {"FallIdle", FallClip(), {{"LandAndStepForward", {If("IsGrounded")}, 0.06f}}},
      {"Vertical Jump", VerticalJumpClip(), {keepsFalling}},
      {"LandAndStepForward",
       Blend1D("moveAmount", {{0.1f, SoftLandingClip(false)}, {0.6f, SoftLandingClip(true)}}),
       {ExitTo("Locomotion", 0.55f, 0.18f)}},
      {"Landing",
       Blend1D("fallAmount", {{0.6f, HardLandingClip(false)}, {1, HardLandingClip(true)}}),
       {ExitTo("Locomotion", 0.95f)}},
      {"Jump Down", JumpDownClip(), {ExitTo("FallIdle", 1, 0.1f)}},
      {"Run To Stop",
       Blend1D("RunToStopAmount", {{0.5f, RunToStopClip(0.2f)}, {1.4f, RunToStopClip(1)}}),
       {ExitTo("Locomotion", 1.1f, 0.12f)},
       "turnback Mirror"},
      {"Running Turn 180", RunningTurnClip(), {ExitTo("Locomotion", 1, 0.15f)}, "turnback Mirror"},
  };
  return controller;
}

ControllerPtr CharacterAnimations() {
  static const ControllerPtr made = [] {
    // The parkour states exit to states made here, so both sets go into one controller before it
    // is shared.
    AnimatorController controller = LocomotionStates();
    AddParkourStates(controller);
    return MakeController(std::move(controller));
  }();
  return made;
}

}  // namespace content
