#include <gtest/gtest.h>

#include "content/scenes/catalogue.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "support/test_world.h"

namespace {

using namespace engine;

constexpr float kInset = 0.35f;  // From a top's sides, where the mesh keeps a body's radius away.
constexpr float kSpacing = 0.7f;

// The volume of the mesh that `runner` walks on.
Bounds GroundOf(const SceneObject& runner) {
  for (const Ref<NavMeshSurface>& surface : FindAll<NavMeshSurface>()) {
    if (surface->volume.Contains(runner.position())) return surface->volume;
  }
  return {};
}

// The points of a top, `kSpacing` apart, that stand on the navigation mesh.
std::vector<Vec3> FloorOn(const Bounds& top) {
  std::vector<Vec3> floor;
  for (float x = top.min().x + kInset; x <= top.max().x - kInset; x += kSpacing) {
    for (float z = top.min().z + kInset; z <= top.max().z - kInset; z += kSpacing) {
      const std::optional<Vec3> spot = Navigation::Sample({x, top.max().y, z}, 0.3f);
      if (spot && std::abs(spot->y - top.max().y) < 0.2f) floor.push_back(*spot);
    }
  }
  return floor;
}

// Wherever a player stands among the houses, a chaser finds a way up to him and back down by its links.
TEST(Yard, EveryFloorOnTheRunnersMeshHasAWayThereAndBack) {
  TestWorld world;
  content::RegisterContent();
  content::StartGame({"Yard"});
  world.Frames(3);
  const Ref<SceneObject> chaser = FindObject("Chaser");
  const Vec3 ground = chaser->position();
  const Bounds volume = GroundOf(*chaser);
  const auto aloft = [&](const Bounds& top) {
    return top.max().y > 0.5f && volume.Contains(top.min()) && volume.Contains(top.max());
  };
  const auto complete = [](Vec3 from, Vec3 to) {
    return Navigation::FindPath(from, to).status == NavPath::Status::Complete;
  };
  int floors = 0;
  for (const Ref<Collider>& solid : FindAll<Collider>()) {
    if (solid->isTrigger() || !aloft(solid->bounds()) || !solid->object().parent()) continue;
    const SceneObject& lane = *solid->object().parent();
    if (lane.name == "Wall Run") continue;  // Nobody gets onto its roof: a wall run ends at the ledge below.
    for (const Vec3 spot : FloorOn(solid->bounds())) {
      EXPECT_TRUE(complete(ground, spot) && complete(spot, ground))
          << solid->object().name << " of " << lane.name << " at " << spot.x << ", " << spot.y << ", "
          << spot.z;
      ++floors;
    }
  }
  EXPECT_GT(floors, 500);
}

}  // namespace
