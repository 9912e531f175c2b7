#include "game/core/locomotion/beam_probe.h"
#include "game/core/locomotion/locomotion_controller.h"

namespace Kelvo_ThirdPerson {
namespace {

constexpr float kProbeLift = 0.5f;
constexpr float kSteepestGround = 60;
constexpr float kBalancingHeight = 0.7f;  // Of the capsule, as a share of its own.

bool IsSteep(const Hit& hit) { return hit && Angle(kUp, hit.normal) > kSteepestGround; }

}  // namespace

LocomotionController::Movement LocomotionController::LedgeMovement(Vec3 currMoveDir, Vec3 currVelocity) {
  if (IsZero(currMoveDir)) return {currMoveDir, currVelocity};
  Movement result = MovementAtLedge(currMoveDir, currVelocity);
  if (!IsZero(result.velocity)) result.direction = Flat(result.velocity);
  return result;
}

LocomotionController::Movement LocomotionController::MovementAtLedge(Vec3 direction, Vec3 speed) {
  const float drop = environmentScanner->ledgeHeightThreshold;
  const LayerMask obstacles = environmentScanner->ObstacleLayer;
  const auto rayDown = [&](Vec3 point) {
    return Physics::Raycast(point + kUp * kProbeLift, kDown, drop + kProbeLift, obstacles);
  };
  const auto ballDown = [&](Vec3 point, float radius) {
    return Physics::SphereCast(point + kUp * kProbeLift, radius, kDown, drop + kProbeLift, obstacles);
  };
  const auto isGround = [&](const Hit& hit) {
    return hit && hit.distance - kProbeLift < drop && Angle(kUp, hit.normal) < kSteepestGround;
  };

  const float reach = IdleType() > 0.5f ? 0.2f : 0.4f;
  const Vec3 aside = Cross(kUp, direction) * (reach / 2), between = position() + direction * (reach / 2);
  const Hit rightHit = rayDown(between + aside), leftHit = rayDown(between - aside);
  const bool onRight = isGround(rightHit), onLeft = isGround(leftHit);
  // The centre probe leans towards the side that has no ground.
  const Hit center =
      ballDown(position() + direction * reach + aside * static_cast<float>(onLeft - onRight), reach / 2);
  isOnLedge = !center || (center.distance - kProbeLift > drop && IsSteep(center));

  if (onRight && onLeft) return {direction, speed};
  if (isOnLedge) return {onRight != onLeft && preventLedgeRotation ? kZero : direction, kZero};
  if (!onRight && !onLeft) return {direction, IsSteep(rightHit) || IsSteep(leftHit) ? kZero : speed};

  const Vec3 overDrop = onRight ? between - aside : between + aside;
  const Hit rim = ballDown(overDrop, 0.1f);
  return {direction, Normalized(center.point - (rim ? rim.point : overDrop)) * Length(speed)};
}

void LocomotionController::HandleFixedUpdate() {
  if (!enableBalanceWalk) return;
  if (balanceWalkDetectionType == BalanceWalkDetectionType::Dynamic) return HandleBalanceOnNarrowBeam();
  if (balanceWalkDetectionType == BalanceWalkDetectionType::Tagged) return HandleBalanceOnNarrowBeamWithTag();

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
  Damp(Params::idleType, crouchVal, 0.2f);
  if (IdleType() > 0.2f) Damp(Params::crouchType, runsAlong() ? 0 : 1, 0.2f);

  const float scale = onBeam ? kBalancingHeight : 1;
  characterController->SetCenter(WithY(characterController->center(), controllerDefaultYOffset * scale));
  characterController->SetHeight(controllerDefaultHeight * scale);
}

}  // namespace Kelvo_ThirdPerson
