#include "content/scenes/yard/lane_links.h"

#include "content/templates/ledges.h"
#include "content/templates/runner.h"

namespace content {
namespace {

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
  AddDropLink(yard, {solid.max().x - kLinkClearance, solid.max().y, z}, {solid.max().x + 1.2f, 0, z});
}

void LinkObstacles(SceneObject& yard, const SceneObject& lane) {
  for (const Bounds& solid : SolidsOf(lane, "Obstacle")) {
    const float foot = solid.min().y, top = solid.max().y;
    if (solid.size().z < 1) {
      AddJumpLink(yard, Front(solid, -kLinkClearance, foot), Rear(solid, -kLinkClearance, foot), true);
      continue;
    }
    AddJumpLink(yard, Front(solid, -0.8f, foot), Front(solid, 0.45f, top));
    AddWayOff(yard, solid, solid.min().z + 1.2f);
    AddDropLink(yard, Rear(solid, kLinkClearance, top), Rear(solid, -1.2f, 0));
  }
}

// A roof narrower than two clearances, such as the parapet, is landed on and left from its middle line.
void LinkRoofs(SceneObject& yard, const SceneObject& lane) {
  const std::vector<Bounds> roofs = SolidsOf(lane, "House");
  const auto in = [](const Bounds& roof) { return std::min(kLinkClearance, roof.extents.z); };
  for (size_t i = 0; i < roofs.size(); ++i) {
    const Vec3 takeOff = Rear(roofs[i], in(roofs[i]), roofs[i].max().y);
    AddWayOff(yard, roofs[i], roofs[i].center.z);
    if (i + 1 < roofs.size())
      AddGapLink(yard, takeOff, Front(roofs[i + 1], in(roofs[i + 1]), roofs[i + 1].max().y));
  }
}

// The one whose grip runs through `grip`.
SceneObject& LedgeThrough(const SceneObject& lane, Vec3 grip) {
  for (SceneObject* child : lane.children()) {
    if (child->name == "Ledge" && Distance(child->Get<Collider>()->ClosestPoint(grip), grip) < kLedgeDepth)
      return *child;
  }
  throw std::logic_error("no ledge along the balcony");
}

// The low balcony has nothing under its edge to stand on, so it is climbed from below and left by a drop.
// The high one lies level with the roof.
void LinkBalcony(SceneObject& yard, const SceneObject& lane) {
  constexpr float kPillarSide = 1.2f;  // Of the balcony's length, kept clear of the pillar that crosses it.
  const Bounds balcony = SolidsOf(lane, "Balcony").at(0);
  const float edge = balcony.max().x, top = balcony.max().y, z = balcony.center.z;
  SceneObject& ledge = LedgeThrough(lane, {edge, top, z});
  AddClimbLink(yard, {edge + 0.75f, 0, z}, {edge - kLinkClearance, top, z}, ledge, ledge);
  AddWayOff(yard, balcony, balcony.min().z + kPillarSide);
}

// The ledges of a climb are found above its ends.
void LinkTower(SceneObject& yard, const SceneObject& lane) {
  const Bounds tower = SolidsOf(lane, "House").at(0);
  const float x = tower.min().x + 1.2f, face = tower.min().z;
  AddClimbLink(yard, {x, 0, face - 0.75f}, {x + 0.6f, tower.max().y, face + kLinkClearance});
  AddWayOff(yard, tower, tower.center.z);
  LinkBalcony(yard, lane);
}

// A climb ends on the point nearest to its link's end. On a bar that one faces the other way, and no path
// leads to it, so the link is given a ledge that holds only a point of the near side.
SceneObject& NearSideOf(const SceneObject& bar, Vec3 takeOff) {
  SceneObject& point = Kelvo_ParkourAI::ClimbAI::GetNearestPoint(bar, takeOff)->object();
  point.Add<SphereCollider>(0.01f).SetEnabled(false);
  return point;
}

void LinkSwings(SceneObject& yard, const SceneObject& lane) {
  const std::vector<Bounds> houses = SolidsOf(lane, "House");
  for (const Bounds& house : houses) AddWayOff(yard, house, house.center.z);
  const auto takeOff = [&](int house) { return Rear(houses[house], kLinkClearance, houses[house].max().y); };
  const auto landing = [&](int house, float in) { return Front(houses[house], in, houses[house].max().y); };
  std::vector<SceneObject*> bars;
  std::ranges::copy_if(lane.children(), std::back_inserter(bars),
                       [](const SceneObject* child) { return child->name == "Swing Bar"; });
  AddClimbLink(yard, takeOff(0), landing(1, 1.5f), *bars.front(), NearSideOf(*bars.back(), takeOff(0)));
  const Ref<SceneObject> far = lane.FindChild("Ledge");
  AddClimbLink(yard, takeOff(1), landing(2, kLinkClearance), far, far);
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
