/*
 * Checks limits of climb points and parkour actions from hand-built positions and hit data, so no
 * probing of real geometry is involved. The tests with several similar inputs walk a table whose
 * rows sit just on either side of a limit. Each test makes its own world first, and the points and
 * objects it then creates are used within that test.
 */
#include <gtest/gtest.h>

#include "game/parkour/data/action_records.h"
#include "game/parkour/data/climb_point.h"
#include "support/test_world.h"

namespace {

using namespace Kelvo_ParkourSystem;

ClimbPoint& AddPoint(Vec3 position, float yaw = 0) {
  return SceneObject::Create("Point", position, Yaw(yaw)).Add<ClimbPoint>();
}

// Up to 1 m away a turn of 129 degrees still passes and 131 fails; just beyond 1 m the cut falls
// between 39 and 41. At 2 m even a point facing the same way is refused.
TEST(ClimbPoint, NearPointsMayFaceFartherAway) {
  TestWorld world;
  const ClimbPoint& held = AddPoint(kZero);
  const struct {
    float distance, yaw;
    bool valid;
  } cases[] = {{1, 129, true}, {1, 131, false}, {1.001f, 41, false}, {1.9f, 39, true}, {2, 0, false}};
  for (const auto& [distance, yaw, valid] : cases)
    EXPECT_EQ(held.isValid(AddPoint(kRight * distance, yaw)), valid)
        << distance << " m, " << yaw << " degrees";
}

// A repeat for the same neighbour and direction is dropped and the first type stays, so Move
// survives the later Jump. The same neighbour under another direction counts separately, which
// gives 2.
TEST(ClimbPoint, KeepsEachConnectionOnce) {
  TestWorld world;
  ClimbPoint &point = AddPoint(kZero), &other = AddPoint(kRight);
  point.CreateConnection(other, {1, 0}, ConnectionType::Move);
  point.CreateConnection(other, {1, 0}, ConnectionType::Jump);
  point.CreateConnection(other, {0, 1}, ConnectionType::Jump);
  EXPECT_EQ(point.Neighbours().size(), 2u);
  EXPECT_EQ(point.GetNeighbour({1, 0})->connectionType, ConnectionType::Move);
  EXPECT_EQ(point.GetNeighbour({-1, 0}), nullptr);
}

TEST(ParkourAction, AcceptsByDepthTagAndHeight) {
  TestWorld world;
  const SceneObject& player = SceneObject::Create("Player");
  SceneObject& fence = SceneObject::Create("Fence");
  fence.tag = "Fence";
  // Doubles as the mark for no far edge: 9 < 9 is false, so ledgeHitFound stays false. The row
  // with limit 20 must then fail although 9 is under 20.
  constexpr float kEndless = 9;
  const struct {
    const char* what;
    VaultType type;
    const char* tag;
    float depthLimit, height, depth;
    bool accepted;
  } cases[] = {
      {"lowest", VaultType::Any, "", 0, 0.5f, 0.2f, true},
      {"highest", VaultType::Any, "Fence", 0, 1, 0.2f, true},
      {"too high", VaultType::Any, "", 0, 1.01f, 0.2f, false},
      {"other tag", VaultType::Any, "fence", 0, 1, 0.2f, false},
      {"over a deep top", VaultType::VaultOver, "", 0, 1, 1, false},
      {"over, at the depth limit", VaultType::VaultOver, "", 1, 1, 1, true},
      {"over, past the depth limit", VaultType::VaultOver, "", 1, 1, 1.25f, false},
      {"over, with no far edge", VaultType::VaultOver, "", 20, 1, kEndless, false},
      {"over, with the limit off", VaultType::VaultOver, "", -1, 1, kEndless, true},
      {"onto a thin top", VaultType::VaultOn, "", 0, 1, 0.2f, false},
  };
  for (const auto& [what, type, tag, depthLimit, height, depth, accepted] : cases) {
    ParkourAction action;
    action.minHeight = 0.5f;
    action.maxHeight = 1;
    action.vaultType = type;
    action.obstacleTag = tag;
    action.minimumObstacleHorizontalDistance = depthLimit;
    const ObstacleHitData hit{
        .ledgeHitFound =
            depth<kEndless, .forwardHit = {.object = fence}, .heightHit = {.point = {0, height, 0.5f}},
                  .ledgeHit = {.point = {0, height, 0.5f + depth}}, .hasSpaceToVault = depth> 0.5f};
    ASSERT_EQ(action.CheckIfPossible(hit, player), accepted) << what;
    if (!accepted) continue;
    // A positive limit matches the far edge, z = 1.5 for depth 1; zero or a negative limit matches
    // the near point at z = 0.5.
    EXPECT_TRUE(Near(action.MatchPos, (depthLimit > 0 ? hit.ledgeHit : hit.heightHit).point)) << what;
  }
}

TEST(PredictiveAction, AcceptsByHeightAndDistance) {
  TestWorld world;
  const SceneObject& player = SceneObject::Create("Player");
  PredictiveAction action;
  action.maxHeight = 1;
  // Acts as an upper bound here: 3 m out passes, 4 m does not.
  action.minimumObstacleHorizontalDistance = 4;
  action.rotateToObstacle = true;
  EXPECT_FALSE(action.CheckIfPossible({.rootPosition = {3, -0.1f, 0}}, player));
  EXPECT_FALSE(action.CheckIfPossible({.rootPosition = {4, 1, 0}}, player));
  EXPECT_TRUE(action.CheckIfPossible({.rootPosition = {3, 1, 0}}, player));
  // The target's 1 m of height must not tilt the rotation, so forward turns to exactly level
  // right.
  EXPECT_TRUE(Near(action.TargetRotation * kForward, kRight));
}

}  // namespace
