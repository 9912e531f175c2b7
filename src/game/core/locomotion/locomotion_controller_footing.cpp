/*
 * Decides at each physics step whether the body balances, and fits its posture and capsule to the
 * answer. The beam is found by probing, by tag or by both, and each way ends in the same step,
 * which also undoes the crouch once the beam is left.
 */
#include "game/core/locomotion/beam_probe.h"
#include "game/core/locomotion/locomotion_controller.h"

namespace Kelvo_ThirdPerson {
namespace {

constexpr float kBalancingHeight = 0.7f;  // Of the capsule, as a share of its own.

}  // namespace

Movement LocomotionController::LedgeMovement(Vec3 currMoveDir, Vec3 currVelocity) {
  return LedgeGuard{*environmentScanner, IdleType() > 0.5f, preventLedgeRotation}.Guard(
      {currMoveDir, currVelocity}, isOnLedge);
}

void LocomotionController::HandleFixedUpdate() {
  if (!enableBalanceWalk) return;
  if (balanceWalkDetectionType == BalanceWalkDetectionType::Dynamic) return HandleBalanceOnNarrowBeam();
  if (balanceWalkDetectionType == BalanceWalkDetectionType::Tagged) return HandleBalanceOnNarrowBeamWithTag();

  // DynamicCrouchVal remembers that the probes, not a tag, found the beam. On an untagged beam the
  // tag check gives 0, the probes set both values to 1, and from then on they alone decide until
  // they find wide ground. On a tagged beam the probes are skipped.
  if (DynamicCrouchVal < 0.5f) HandleBalanceOnNarrowBeamWithTag();
  if (crouchVal < 0.5f || DynamicCrouchVal > 0.5f) {
    HandleBalanceOnNarrowBeam();
    DynamicCrouchVal = crouchVal;
  }
}

void LocomotionController::HandleBalanceOnNarrowBeam() {
  const BeamFooting footing = ProbeBeam(object(), groundLayer);
  Balance(footing.narrow, [&] { return footing.runsAlong; });
}

void LocomotionController::HandleBalanceOnNarrowBeamWithTag() {
  Balance(StandsOnTaggedBeam(object()),
          [this] { return HasGroundAheadAndBehind(object(), footRayHeight, footOffset, groundLayer); });
}

void LocomotionController::Balance(bool onBeam, const std::function<bool()>& runsAlong) {
  crouchVal = onBeam;
  PoseForBeam(*animator, onBeam, runsAlong);

  // Scaled from the stored defaults, so repeated steps do not shrink the capsule further. Centre
  // and height shrink together: a height of 1.8 centred at 0.9 becomes 1.26 at 0.63, with its foot
  // still at 0.
  const float scale = onBeam ? kBalancingHeight : 1;
  characterController->SetCenter(WithY(characterController->center(), controllerDefaultYOffset * scale));
  characterController->SetHeight(controllerDefaultHeight * scale);
}

}  // namespace Kelvo_ThirdPerson
