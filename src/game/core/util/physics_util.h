#pragma once

#include "engine/physics/queries.h"
#include "game/component.h"

namespace Kelvo_ThirdPerson {

struct PhysicsUtil {
  // `hitInfo` gets the middle, the left and the right ray, in that order.
  static bool ThreeRayCasts(Vec3 origin, Vec3 dir, float spacing, Vec3 right, std::vector<Hit>& hitInfo,
                            float distance, LayerMask layer, bool allHit = false, bool debugDraw = false);
  // Moves a hit's point `padding` in from an edge. Zero when it is clear of every edge already.
  static Vec3 ValidatePosition(const Hit& hit, float padding, LayerMask obstacleLayer);
};

}  // namespace Kelvo_ThirdPerson
