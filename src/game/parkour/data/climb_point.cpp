/*
 * Tells whether a body fits under a hold and whether another hold is within reach, and keeps the
 * hold's authored connections.
 */
#include "game/parkour/data/climb_point.h"

#include <algorithm>

#include "engine/physics/queries.h"

namespace Kelvo_ParkourSystem {

bool ClimbPoint::CheckSpaceForClimb() const { return HasRoomBelow(0.65f, 0.5f, kDefaultQueryLayers); }

bool ClimbPoint::HasRoomBelow(float drop, float halfHeight, LayerMask layers) const {
  // The box's corners reach 0.39 m sideways from its centre, so at 0.6 m out it stays clear of a
  // flat wall.
  const Vec3 center = position() + forward() * 0.6f + kDown * drop;
  return !Physics::AnyInBox(center, {0.3f, halfHeight, 0.25f}, LookRotation(kRight), layers);
}

bool ClimbPoint::isValid(const ClimbPoint& newPoint) const {
  const float angle = Angle(forward(), newPoint.forward());
  const float sqrDistance = SqrLength(newPoint.position() - position());
  // Distances are squared: 4 stands for 2 m. A 90 degree corner passes at 0.9 m but not at 1.5 m.
  return sqrDistance < 4 && angle <= (sqrDistance > 1 ? 40 : 130);
}

bool ClimbPoint::IsSwingable() const {
  const Ref<SceneObject> ledge = object().parent();
  return ledge && ledge->tag == "SwingableLedge";
}

const Neighbour* ClimbPoint::GetNeighbour(Vec2 direction) const {
  // Directions must match exactly. The pointer returned lasts only until a connection is added,
  // which may move the list.
  const auto found = std::ranges::find(neighbours_, direction, &Neighbour::direction);
  return found == neighbours_.end() ? nullptr : &*found;
}

void ClimbPoint::CreateConnection(Ref<ClimbPoint> point, Vec2 direction, ConnectionType connectionType,
                                  bool isBothWay) {
  const bool known = std::ranges::any_of(neighbours_, [&](const Neighbour& neighbour) {
    return neighbour.point == point && IsZero(neighbour.direction - direction);
  });
  // Stored on this point alone, even when `isBothWay` is set.
  if (!known) neighbours_.push_back({point, direction, connectionType, isBothWay});
}

}  // namespace Kelvo_ParkourSystem
