/*
 * Probes the ground just ahead of a moving body and passes the motion on, stops it or turns it
 * along the rim. Two rays look down to the right and left of the path and a ball looks further
 * ahead; which of them find ground decides the case. The public method then takes the facing from
 * the velocity that is left.
 */
#include "game/core/locomotion/ledge_guard.h"

namespace Kelvo_ThirdPerson {
namespace {

// Probes start this far above the feet, so ground a little higher is still met from above. It is
// taken off each distance before that is compared with the drop.
constexpr float kProbeLift = 0.5f;
constexpr float kSteepestGround = 60;

bool IsSteep(const Hit& hit) { return hit && Angle(kUp, hit.normal) > kSteepestGround; }

}  // namespace

Movement LedgeGuard::Guard(Movement wanted, bool& isOnLedge) const {
  if (IsZero(wanted.direction)) return wanted;
  Movement result = AtLedge(wanted.direction, wanted.velocity, isOnLedge);
  // The turned velocity joins two hit points that may differ in height, so it is levelled before
  // it serves as a facing.
  if (!IsZero(result.velocity)) result.direction = Flat(result.velocity);
  return result;
}

Movement LedgeGuard::AtLedge(Vec3 direction, Vec3 speed, bool& isOnLedge) const {
  const float drop = scanner.ledgeHeightThreshold;
  const LayerMask obstacles = scanner.ObstacleLayer;
  const auto rayDown = [&](Vec3 point) {
    return Physics::Raycast(point + kUp * kProbeLift, kDown, drop + kProbeLift, obstacles);
  };
  const auto ballDown = [&](Vec3 point, float radius) {
    return Physics::SphereCast(point + kUp * kProbeLift, radius, kDown, drop + kProbeLift, obstacles);
  };
  const auto isGround = [&](const Hit& hit) {
    return hit && hit.distance - kProbeLift < drop && Angle(kUp, hit.normal) < kSteepestGround;
  };

  // For a direction of length 1 the rays fall 0.2 m ahead and 0.2 m to each side, with the ball
  // 0.4 m ahead; when balancing, all of these halve.
  const float reach = balancing ? 0.2f : 0.4f;
  const Vec3 aside = Cross(kUp, direction) * (reach / 2),
             between = scanner.position() + direction * (reach / 2);
  const Hit rightHit = rayDown(between + aside), leftHit = rayDown(between - aside);
  const bool onRight = isGround(rightHit), onLeft = isGround(leftHit);
  // The centre probe leans towards the side that has no ground.
  const Hit center = ballDown(
      scanner.position() + direction * reach + aside * static_cast<float>(onLeft - onRight), reach / 2);
  // Set before the returns below, so a body whose side rays both find ground can keep its speed
  // and still be reported at a ledge, which dropping down relies on.
  isOnLedge = !center || (center.distance - kProbeLift > drop && IsSteep(center));

  if (onRight && onLeft) return {direction, speed};
  if (isOnLedge) return {onRight != onLeft && preventRotation ? kZero : direction, kZero};
  // The ball found ground that both rays missed or judged unfit; a steep face under either ray
  // still stops the body.
  if (!onRight && !onLeft) return {direction, IsSteep(rightHit) || IsSteep(leftHit) ? kZero : speed};

  const Vec3 overDrop = onRight ? between - aside : between + aside;
  const Hit rim = ballDown(overDrop, 0.1f);
  // Only one side has ground: the motion runs from the rim on the open side towards the ball's
  // hit, at its former speed. Should the small ball miss the rim, the probe's own position stands
  // in.
  return {direction, Normalized(center.point - (rim ? rim.point : overDrop)) * Length(speed)};
}

bool LedgeGuard::IsFreeToDrop() const {
  return !scanner.ObstacleCheck(false, 1).forwardHitFound &&
         !Physics::Raycast(scanner.position() + kUp * 0.1f, scanner.forward(), 0.5f, scanner.ObstacleLayer);
}

}  // namespace Kelvo_ThirdPerson
