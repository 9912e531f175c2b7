#include "content/scenes/yard/lane_links.h"

#include "content/templates/ledges.h"
#include "content/templates/runner.h"

namespace content {
namespace {

constexpr float kClear = 0.6f;  // From an edge or a wall to a link's end.

// In the order in which they were added.
std::vector<Bounds> SolidsOf(const SceneObject& lane, std::string_view name) {
  std::vector<Bounds> solids;
  for (const SceneObject* child : lane.children()) {
    if (child->name == name) solids.push_back(child->Get<Collider>()->bounds());
  }
  return solids;
}

// Points on a solid's middle line. `in` counts from its face towards its centre.
Vec3 Front(const Bounds& solid, float in, float y) { return {solid.center.x, y, solid.min().z + in}; }
Vec3 Rear(const Bounds& solid, float in, float y) { return {solid.center.x, y, solid.max().z - in}; }

void AddWayOff(SceneObject& yard, const Bounds& solid, float z) {
  AddDropLink(yard, {solid.max().x - kClear, solid.max().y, z}, {solid.max().x + 1.2f, 0, z});
}

void LinkObstacles(SceneObject& yard, const SceneObject& lane) {
  for (const Bounds& solid : SolidsOf(lane, "Obstacle")) {
    const float foot = solid.min().y, top = solid.max().y;
    if (solid.size().z < 1) {
      AddJumpLink(yard, Front(solid, -kClear, foot), Rear(solid, -kClear, foot), true);
      continue;
    }
    AddJumpLink(yard, Front(solid, -0.8f, foot), Front(solid, 0.45f, top));
    AddWayOff(yard, solid, solid.min().z + 1.2f);
    AddDropLink(yard, Rear(solid, kClear, top), Rear(solid, -1.2f, 0));
  }
}

void LinkRoofs(SceneObject& yard, const SceneObject& lane) {
  std::vector<Bounds> roofs = SolidsOf(lane, "House");
  std::erase_if(roofs, [](const Bounds& roof) { return roof.size().z < 2 * kClear; });
  for (size_t i = 0; i < roofs.size(); ++i) {
    const Vec3 takeOff = Rear(roofs[i], kClear, roofs[i].max().y);
    AddWayOff(yard, roofs[i], roofs[i].center.z);
    if (i + 1 < roofs.size()) AddGapLink(yard, takeOff, Front(roofs[i + 1], kClear, roofs[i + 1].max().y));
  }
}

// The ledges of a climb are found above its ends.
void LinkTower(SceneObject& yard, const SceneObject& lane) {
  const Bounds tower = SolidsOf(lane, "House").at(0);
  const float x = tower.min().x + 1.2f, face = tower.min().z;
  AddClimbLink(yard, {x, 0, face - 0.75f}, {x + 0.6f, tower.max().y, face + kClear});
  AddWayOff(yard, tower, tower.center.z);
}

// The bars are too far apart for a runner, who climbs the side of the house beyond them instead.
void LinkSwings(SceneObject& yard, const SceneObject& lane) {
  const std::vector<Bounds> houses = SolidsOf(lane, "House");
  for (const Bounds& house : houses) AddWayOff(yard, house, house.center.z);
  const Bounds &beyond = houses.at(1), &wall = houses.at(2);
  const float side = beyond.min().x, top = beyond.max().y, z = beyond.center.z;
  const auto addLedge = [&](float y) -> SceneObject& { return AddLedge(yard, {side, y, z + 0.6f}, {side, y, z - 0.6f}); };
  SceneObject& low = addLedge(2.5f);
  AddClimbLink(yard, {side - 0.8f, 0, z}, {side + kClear, top, z}, low, addLedge(top));
  const Ref<SceneObject> far = lane.FindChild("Ledge");
  AddClimbLink(yard, Rear(beyond, kClear, top), Front(wall, kClear, wall.max().y), far, far);
}

}  // namespace

void AddLaneLinks(SceneObject& yard) {
  LinkObstacles(yard, *yard.FindChild("Vaults"));
  LinkObstacles(yard, *yard.FindChild("Roofs"));
  LinkRoofs(yard, *yard.FindChild("Roofs"));
  LinkTower(yard, *yard.FindChild("Tower"));
  LinkSwings(yard, *yard.FindChild("Swings"));
}

}  // namespace content
