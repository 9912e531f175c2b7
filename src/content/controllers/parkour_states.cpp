/*
 * Adds the parkour and climbing states to a controller, and makes the action records that play the
 * obstacle moves. One table feeds both: ObstacleMoves gives each move its state name, clip,
 * contact point and height range, so a record's animName matches a state. Many hang moves come in
 * a braced and a free form, either as two states or as one state that blends by "freeHang".
 */
#include "content/controllers/parkour_states.h"

#include "content/clips/parkour/hang_clips.h"
#include "content/clips/parkour/jump_clips.h"
#include "content/clips/parkour/obstacle_clips.h"

namespace content {
namespace {

using Kelvo_ParkourSystem::ParkourAction;
using Kelvo_ParkourSystem::VaultType;

struct ObstacleMove {
  const char* state;
  ObstacleClip motion;
  float minHeight, maxHeight;
  VaultType vaultType;
};

const std::vector<ObstacleMove>& ObstacleMoves() {
  // The ranges join end to end from 0.3 to 2.3, so a changed limit must change in its neighbour
  // too. The two vaults share 0.8 to 1.25 and are told apart by vaultType. The clips are built on
  // the first call only.
  static const std::vector<ObstacleMove> moves = {
      {"StepUp", StepUpClip(), 0.3f, 0.8f, VaultType::Any},
      {"VaultOver", VaultOverClip(), 0.8f, 1.25f, VaultType::VaultOver},
      {"VaultOn", VaultOnClip(), 0.8f, 1.25f, VaultType::VaultOn},
      {"ClimbBlock", ClimbBlockClip(), 1.25f, 1.75f, VaultType::Any},
      {"ClimbWall", ClimbWallClip(), 1.75f, 2.3f, VaultType::Any},
  };
  return moves;
}

// Root motion passes through solids, so the run that fades out must not carry the body on into the wall.
AnimatorState AtWall(AnimatorState state) {
  state.ownsRoot = true;
  return state;
}

Motion ByHang(const std::function<Motion(Hang)>& motion) {
  return Blend1D("freeHang", {{0, motion(Hang::Braced)}, {1, motion(Hang::Free)}});
}

Motion HangIdle(Hang hang) {
  const Motion lookingBack = HangIdleClip(hang, 1);
  return Blend1D("BackJumpDir",
                 {{-0.7f, Mirrored(lookingBack)}, {0, HangIdleClip(hang, 0)}, {0.7f, lookingBack}});
}

// Shimmies lie half way out and jumps at the rim. A shimmy to the left is the state mirrored.
Motion ClimbTree(Hang hang) {
  const Motion jumpRight = ClimbJumpClip(hang, "Right", kRight * 1.3f);
  return Blend2D("x", "y",
                 {{{0.5f, 0}, ShimmyClip(hang, "Right", kRight * 0.6f)},
                  {{0, 0.5f}, ShimmyClip(hang, "Up", kUp * 0.6f)},
                  {{0, -0.5f}, ShimmyClip(hang, "Down", kDown * 0.6f)},
                  {{1, 0}, jumpRight},
                  {{-1, 0}, Mirrored(jumpRight)},
                  {{0, 1}, ClimbJumpClip(hang, "Up", kUp * 1.3f)},
                  {{0, -1}, ClimbJumpClip(hang, "Down", kDown * 1.3f)}});
}

// The parameter counts quarter turns from straight behind, positive to the right.
Motion PushOff(Hang hang) {
  std::vector<std::pair<float, Motion>> children;
  // The turns give angles of 171, 90 and 0 degrees. Starting at 0.1 and not at 0 keeps a push and
  // its mirror at separate thresholds, -0.1 and 0.1.
  for (const float turn : {0.1f, 1.0f, 2.0f}) {
    // Two quarter turns from straight behind is straight ahead, which a braced hang does not
    // offer.
    if (turn > 1 && hang == Hang::Braced) break;
    const Motion toRight = PushOffClip(hang, 180 - 90 * turn);
    // Left turns go in at the front and right turns at the back, so the thresholds stay in rising
    // order: -2, -1, -0.1, 0.1, 1, 2.
    children.insert(children.begin(), {-turn, Mirrored(toRight)});
    children.push_back({turn, toRight});
  }
  return Blend1D("jumpBackDirection", children);
}

std::vector<AnimatorState> JumpStates() {
  const Motion jump = RunningJumpClip(), flight = FlightClip();
  const std::vector<Transition> intoFall = {{"FallIdle", {If("isFalling")}, 0.3f}};
  // The flights appear twice, because each mirrored twin is a state of its own rather than one
  // state with a mirror parameter.
  return {
      {"Predictive Jump", jump, intoFall},
      {"Predictive JumpM", Mirrored(jump), intoFall},
      {"Jump Idle", flight, intoFall},
      {"Jump Idle M", Mirrored(flight), intoFall},
      {"LandOnSpot",
       LandOnSpotClip(),
       {{"Locomotion", {IfAbove("moveAmount", 0.15f)}}, ExitTo("Locomotion", 0.8f)}},
      {"LandFromFall", LandFromFallClip(), {ExitTo("Locomotion", 0.8f)}},
      {"FallingToRoll", RollClip(), {ExitTo("Locomotion", 0.78f)}},
      AtWall({"Wall Run", WallRunClip(), {ExitTo("FallIdle")}}),
  };
}

// The arms stay up at the top of the spring for as long as the catch of a lip above may take to start, at any
// frame rate, before they drop into the fall: dropped sooner, they swing the hands down through that lip.
AnimatorState JumpUpTheWall() {
  constexpr float kReachesForTheLip = 0.2f;  // Seconds past the clip's end.
  const ClipPtr clip = JumpUpWallClip();
  // The exit is a fraction of the clip, so the extra seconds are divided by its length: a clip of
  // 0.8 s would leave at 1 + 0.2 / 0.8 = 1.25, which is 1 s.
  return {"Bracedhang Try Jump Up", clip, {ExitTo("FallIdle", 1 + kReachesForTheLip / clip->length, 0.15f)}};
}

std::vector<AnimatorState> ClimbingStates() {
  const std::vector<Transition> toHang = {ExitTo("HangIdles", 0.95f, 0.12f)};
  const std::vector<Transition> toFoot = {ExitTo("Locomotion", 1, 0.15f)};
  const std::vector<Transition> toFall = {ExitTo("FallIdle", 1, 0.15f)};
  // HangIdles has no transitions here, so a hang lasts until something outside this table changes
  // the state.
  return {
      {"HangIdles", ByHang(HangIdle)},
      {"ClimbTree", ByHang(ClimbTree), {ExitTo("HangIdles", 1, 0.12f)}, "mirrorAction"},
      AtWall({"IdleToBracedHang", GrabFromGroundClip(Hang::Braced), toHang}),
      {"IdleToFreeHang", GrabFromGroundClip(Hang::Free), toHang},
      {"DropToHang", DropToHangClip(Hang::Braced), toHang},
      {"DropToFreeHang", DropToHangClip(Hang::Free), toHang},
      {"PredictiveToBracedhang", CatchClip(Hang::Braced), toHang},
      {"PredictiveToFreehang", CatchClip(Hang::Free), toHang},
      {"PredictiveToFreehangOneHanded", OneHandedCatchClip(), toHang},
      {"BracedHangClimb", ClimbUpClip(Hang::Braced), toFoot},
      {"FreeHangClimb", ClimbUpClip(Hang::Free), toFoot},
      {"JumpFromHang", LetGoClip(Hang::Braced), toFall},
      {"JumpFromFreeHang", LetGoClip(Hang::Free), toFall},
      JumpUpTheWall(),
      // The flight that follows ends these.
      {"predictiveJumpBack", PushOff(Hang::Braced)},
      {"predictiveJumpBackFreeHang", PushOff(Hang::Free)},
      {"Freehang Forward Jump", SwingOffClip()},
  };
}

}  // namespace

// Call this once for a controller, as a second call would append the same states again.
void AddParkourStates(AnimatorController& controller) {
  controller.Declare(ParameterType::Float, {"freeHang", "x", "y", "jumpBackDirection", "BackJumpDir"});
  controller.Declare(ParameterType::Bool, {"BackJumpMode", "mirrorJump", "mirrorAction", "isFalling"});
  for (const ObstacleMove& move : ObstacleMoves())
    controller.states.push_back(
        AtWall({move.state, move.motion.clip, {ExitTo("Locomotion", 0.86f)}, "mirrorAction"}));
  for (const auto& states : {JumpStates(), ClimbingStates()})
    controller.states.insert(controller.states.end(), states.begin(), states.end());
}

std::vector<Kelvo_ParkourSystem::ParkourActionPtr> ObstacleActions() {
  std::vector<Kelvo_ParkourSystem::ParkourActionPtr> actions;
  for (const ObstacleMove& move : ObstacleMoves()) {
    // The record is new on each call, though its clip pointer is shared with the state.
    ParkourAction& action = *actions.emplace_back(std::make_shared<ParkourAction>());
    action.animName = move.state;
    action.clip = move.motion.clip;
    action.minHeight = move.minHeight;
    action.maxHeight = move.maxHeight;
    action.vaultType = move.vaultType;
    action.rotateToObstacle = true;
    action.matchBodyPart = move.motion.contact;
    // The match runs from a tenth of the clip to contactAt, the moment when the contact point lies
    // on the near top edge. A later end would still be pulling at the body after the touch.
    action.matchStartTime = 0.1f;
    action.matchTargetTime = move.motion.contactAt;
    // x has no weight, so the match corrects y and z and leaves the sideways place as it was.
    action.matchPosWeight = {0, 1, 1};
  }
  return actions;
}

}  // namespace content
