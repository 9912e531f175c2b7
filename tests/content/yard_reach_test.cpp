#include <gtest/gtest.h>

#include "content/scenes/catalogue.h"
#include "content/scenes/yard/yard.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "support/test_world.h"

namespace {

using namespace engine;

constexpr float kInset = 0.35f;  // From a top's sides, where the mesh keeps a body's radius away.
constexpr float kSpacing = 0.7f;

// The points of a solid's top, `kSpacing` apart, that stand on the navigation mesh. The top may slope.
std::vector<Vec3> FloorOn(const Collider& solid) {
  const Bounds box = solid.bounds();
  std::vector<Vec3> floor;
  // A top too narrow for the inset is walked along its middle.
  const float insetX = std::min(kInset, box.extents.x), insetZ = std::min(kInset, box.extents.z);
  for (float x = box.min().x + insetX; x <= box.max().x - insetX + 1e-3f; x += kSpacing) {
    for (float z = box.min().z + insetZ; z <= box.max().z - insetZ + 1e-3f; z += kSpacing) {
      const Hit top = Physics::Raycast({x, box.max().y + 0.1f, z}, kDown, box.size().y + 0.2f);
      if (!top || top.collider.get() != &solid) continue;
      const std::optional<Vec3> spot = Navigation::Sample(top.point, 0.3f);
      if (spot && std::abs(spot->y - top.point.y) < 0.2f) floor.push_back(*spot);
    }
  }
  return floor;
}

// Whether a body fits on its top: flat, as wide as the narrowest beam a player balances on, and free above.
// Round tops (trunks, barrels, people) and slopes past the limit let nobody stand.
bool RoomToStand(const Collider& solid) {
  constexpr float kNarrowest = 0.29f, kSteepest = 45;
  const Bounds box = solid.bounds();
  if (box.size().x < kNarrowest || box.size().z < kNarrowest || dynamic_cast<const CapsuleCollider*>(&solid))
    return false;
  const Hit middle = Physics::Raycast(box.center + kUp * (box.extents.y + 0.1f), kDown, box.size().y + 0.2f);
  if (middle && middle.collider.get() == &solid && Angle(middle.normal, kUp) > kSteepest) return false;
  const Vec3 head = box.center + kUp * (box.extents.y + 1);
  const auto above = Physics::AllInBox(head, {0.3f, 0.9f, 0.3f}, kIdentity, kDefaultQueryLayers);
  return std::ranges::none_of(
      above, [&](const Ref<Collider>& other) { return !other->isTrigger() && other.get() != &solid; });
}

// Wherever a player stands in the yard, a chaser finds a way up to him and back down, by its links.
TEST(Yard, EveryFloorOnTheRunnersMeshHasAWayThereAndBack) {
  TestWorld world;
  content::RegisterContent();
  content::StartGame({"Yard"});
  world.Frames(3);
  const Vec3 ground = FindObject("Chaser")->position();
  const Bounds yard{content::kYardCenter, Vec3{content::kYardSize.x, 100, content::kYardSize.y} / 2.0f};
  const auto aloft = [&](const Bounds& top) {
    return top.max().y > 0.5f && yard.Contains(top.min()) && yard.Contains(top.max());
  };
  const auto complete = [](Vec3 from, Vec3 to) {
    return Navigation::FindPath(from, to).status == NavPath::Status::Complete;
  };
  int floors = 0;
  for (const Ref<Collider>& solid : FindAll<Collider>()) {
    if (solid->isTrigger() || solid->body() || !aloft(solid->bounds()) || !solid->object().parent()) continue;
    const SceneObject& lane = *solid->object().parent();
    if (lane.name == "Wall Run") continue;  // Nobody gets onto its roof: a wall run ends at the ledge below.
    const std::vector<Vec3> floor = FloorOn(*solid);
    EXPECT_TRUE(!floor.empty() || !RoomToStand(*solid))
        << "no mesh on " << solid->object().name << " of " << lane.name;
    for (const Vec3 spot : floor) {
      EXPECT_TRUE(complete(ground, spot) && complete(spot, ground))
          << solid->object().name << " of " << lane.name << " at " << spot.x << ", " << spot.y << ", "
          << spot.z;
      ++floors;
    }
  }
  EXPECT_GT(floors, 500);
}

}  // namespace
