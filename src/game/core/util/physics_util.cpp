/*
 * Ray queries for finding surfaces and for keeping a point away from the edge of the ground it
 * lies on.
 */
#include "game/core/util/physics_util.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/debug_lines.h"

namespace Kelvo_ThirdPerson {

bool PhysicsUtil::ThreeRayCasts(Vec3 origin, Vec3 dir, float spacing, Vec3 right, std::vector<Hit>& hitInfo,
                                float distance, LayerMask layer, bool allHit, bool debugDraw) {
  const Vec3 origins[] = {origin, origin - right * spacing, origin + right * spacing};
  hitInfo.clear();
  // Misses are stored as well, so the list has three entries even when the result is false.
  for (const Vec3 from : origins) hitInfo.push_back(Physics::Raycast(from, dir, distance, layer));
  // One ray that hits is enough, unless allHit asks for all three.
  if (std::ranges::count(hitInfo, true, &Hit::found) < (allHit ? 3 : 1)) return false;
  for (int i = 0; debugDraw && i < 3; ++i)
    DrawDebugLine(origins[i], hitInfo[i].point, hitInfo[i] ? kRed : kWhite);
  return true;
}

Vec3 PhysicsUtil::ValidatePosition(const Hit& hit, float padding, LayerMask obstacleLayer) {
  if (!hit.object) return kZero;
  const auto hasGround = [&](Vec3 offset) {
    // Starts 0.2 above the point and reaches 0.3 down, so ground up to 0.1 below the point still
    // counts.
    const Vec3 from = hit.point + offset + kUp * 0.2f;
    DrawDebugRay(from, kDown * 0.3f, kBlack);
    return Physics::Raycast(from, kDown, 0.3f, obstacleLayer).found;
  };
  Vec3 result;
  const auto correct = [&](Vec3 offset, int axis) {
    const bool ahead = hasGround(offset), behind = hasGround(-offset);
    // With ground on neither side the piece is narrower than the padding, so its centre is used on
    // this axis.
    if (!ahead && !behind) result[axis] = hit.collider->bounds().center[axis];
    // With ground on one side only, the point moves by the padding toward that side.
    if (ahead != behind) result = hit.point + (ahead ? offset : -offset);
  };
  correct(hit.object->right() * padding, 0);
  correct(hit.object->forward() * padding, 2);
  return result;
}

}  // namespace Kelvo_ThirdPerson
