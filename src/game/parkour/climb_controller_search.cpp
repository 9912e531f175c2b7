/*
 * Looks for the next hold and hands ledge hits on to the climbing moves. ClimbToLedge and
 * DropToLedge search one ledge round a hit through GetNearestPoint; a hanging climber searches
 * from its current point instead, by authored points or by edges worked out from collider shapes.
 * Each search keeps its best candidate and lowers its limit as it goes, starting at 2 m, so a
 * result is nearer than that. Null means that nothing suited.
 */
#include "engine/physics/collider.h"
#include "game/parkour/climb_controller.h"

namespace Kelvo_ParkourSystem {
namespace {

constexpr float kFarthestPoint = 2;

// Round a corner, only a near point counts.
bool FacesAlike(const ClimbPoint& held, const ClimbPoint& next) {
  const float angle = Angle(held.forward(), next.forward());
  // Points 1.5 m apart on two sides of a square corner differ by 90 degrees and fail the limit of
  // 45; at 0.8 m apart the same corner passes under 100.
  return angle <= (Distance(held.position(), next.position()) > 1 ? 45 : 100);
}

}  // namespace

std::vector<Ref<Collider>> ClimbController::LedgesNear(Vec3 center, float radius) const {
  return Physics::AllInSphere(center, radius, envScanner->LedgeLayer);
}

bool ClimbController::ClimbToLedge(const SceneObject& ledge, Vec3 point, bool combo,
                                   std::optional<Vec3> checkDirection) {
  // A null point needs no test here, since ClimbToPoint returns false for it.
  return ClimbToPoint(GetNearestPoint(ledge, point, true, checkDirection, true), combo);
}

bool ClimbController::DropToLedge(const SceneObject& ledge, Vec3 point, bool checkAngle, bool obstacleCheck,
                                  std::optional<Vec3> checkDirection) {
  const Ref<ClimbPoint> nearest = GetNearestPoint(ledge, point, checkAngle, checkDirection, obstacleCheck);
  // Room and ownership are tested again because GetNearestPoint skips both when `obstacleCheck` is
  // false.
  return nearest && CheckSpaceForClimb(nearest) && DropToPoint(nearest);
}

Ref<ClimbPoint> ClimbController::GetNearestPoint(const SceneObject& ledge, Vec3 hitPoint, bool checkAngle,
                                                 std::optional<Vec3> checkDirection, bool obstacleCheck) {
  Vec3 heading = checkDirection.value_or(Normalized(player->MoveDir()));
  // With a zero heading every dot product below would be 0, and the angle test would refuse every
  // point.
  if (IsZero(heading)) heading = forward();
  const auto isReachable = [&](Ref<ClimbPoint> point) {
    // The sight line ends 0.2 m out from the wall and 0.4 m below the grip, where the body would
    // hang, rather than at the edge itself.
    const Vec3 chest = point->position() + point->forward() * 0.2f + kDown * 0.4f;
    return CheckSpaceForClimb(point) &&
           !Physics::Linecast(position() + kUp, chest, envScanner->ObstacleLayer);
  };
  Ref<ClimbPoint> best;
  float bestDistance = kFarthestPoint;
  for (const Ref<ClimbPoint>& point : ledge.GetAllInChildren<ClimbPoint>()) {
    const float distance = Distance(point->position(), hitPoint);
    // The cheap distance and angle tests come before the physics queries. On a tie the point found
    // first stays.
    if (distance < 0.03f || distance >= bestDistance) continue;
    // A point's forward leaves the wall, so a heading straight into the wall gives -1 and passes,
    // while one along the wall gives 0 and fails.
    if (checkAngle && Dot(heading, point->forward()) >= 0) continue;
    if (obstacleCheck && !isReachable(point)) continue;
    best = point;
    bestDistance = distance;
  }
  return best;
}

Ref<ClimbPoint> ClimbController::closestPoint(Vec2 input) {
  const Vec3 heading = DirectionOnWall(input);
  if (IsZero(heading)) return nullptr;
  // Call this only while a point is held; it is dereferenced unchecked.
  const ClimbPoint& held = *currentPoint();
  Ref<ClimbPoint> best;
  float bestDistance = kFarthestPoint;
  // The sphere lies ahead of the grip, but a long ledge that touches it brings in all its points,
  // so each still has to pass the distance test.
  for (const Ref<Collider>& ledge : LedgesNear(held.position() + heading, 1)) {
    for (const Ref<ClimbPoint>& point : ledge->object().GetAllInChildren<ClimbPoint>()) {
      const Vec3 way = point->position() - held.position();
      // Both directions are flattened onto the wall, so a point that lies deeper or further out is
      // not counted as off course.
      const float offCourse =
          Angle(ProjectOnPlane(way, held.forward()), ProjectOnPlane(heading, held.forward()));
      // The first point must lie less than 40 degrees off the input, and a nearer one may then
      // replace it at up to 45. A point at 1.5 m and 38 degrees gives way to one at 1 m and 43
      // degrees; met first, the latter is refused.
      if (point == currentPoint() || Length(way) >= bestDistance || offCourse >= (best ? 45 : 40)) continue;
      if (!FacesAlike(held, *point) || !CheckSpaceForClimb(point) || RayCastCheck(held, *point)) continue;
      best = point;
      bestDistance = Length(way);
    }
  }
  return best;
}

Ref<ClimbPoint> ClimbController::ClosestVirPoint(Vec2 input) {
  const Vec3 target = currentPoint()->position() + DirectionOnWall(input);
  std::optional<Pose> best;
  float bestDistance = kFarthestPoint;
  for (const Ref<Collider>& ledge : LedgesNear(target, 1)) {
    // Going up and out from the surface and clamping back finds the top front edge. On a box with
    // its top at y = 3 and its front at z = 0, facing +z, the surface point (1, 2.8, -0.1) goes to
    // (1, 4.8, 1.9) and comes back as (1, 3, 0).
    const Vec3 edge = ledge->ClosestPoint(ledge->ClosestPoint(target) + (ledge->forward() + kUp) * 2.0f);
    const float distance = Distance(edge, target);
    if (distance < 0.2f || distance >= bestDistance) continue;
    best = Pose{edge, LookRotation(ledge->forward())};
    bestDistance = distance;
  }
  if (!best) return nullptr;
  // Made at the first success and then kept. The next line overwrites its pose, so a caller that
  // needs the earlier one must copy it before calling.
  if (!*standIn) *standIn = SceneObject::Create("test").Add<ClimbPoint>();
  (*standIn)->object().SetPose(*best);
  return *standIn;
}

bool ClimbController::CheckSpaceForClimb(Ref<ClimbPoint> point) {
  const bool braced = IsBraced(point);
  // A braced body is tested from 0.15 to 1.15 m below the grip, a free hanging one from the grip
  // down to 2 m.
  return point->HasRoomBelow(braced ? 0.65f : 1, braced ? 0.5f : 1, envScanner->ObstacleLayer) &&
         !point->hasOwner;
}

bool ClimbController::RayCastCheck(const ClimbPoint& prevPoint, const ClimbPoint& currPoint) const {
  const Passage way = PassageBetween(prevPoint, currPoint);
  const LayerMask layers = envScanner->ObstacleLayer | envScanner->LedgeLayer;
  const auto isBlocked = [&](Vec3 lowered) {
    return Physics::Linecast(way.from + lowered, way.bend + lowered, layers) ||
           Physics::Linecast(way.bend + lowered, way.to + lowered, layers);
  };
  // One clear path is enough: a lip that stops the upper one leaves the move open if the path 0.25
  // m lower is free along both its legs.
  return isBlocked(kZero) && isBlocked(kDown * 0.25f);
}

}  // namespace Kelvo_ParkourSystem
