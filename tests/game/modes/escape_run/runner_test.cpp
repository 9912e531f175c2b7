/*
 * Checks the jump formula by working out the flight from its result, then lets a physical runner
 * follow four points over a floor.
 */
#include "engine/physics/collider.h"
#include "game/modes/escape_run/extras/parkour_ai.h"
#include "support/test_world.h"

namespace {

TEST(WayPointRunner, ItsArcComesDownOnTheLandingPointHoweverHigh) {
  // The arc peaks at 6.26 * 6.26 / 19.62 = 2 m, the height asked for.
  EXPECT_TRUE(Near(ParkourAI::CalculateJumpVelocity(kZero, {4, 0, 0}, 2), {3.13f, 6.26f, 0}, 0.01f));
  for (const float height : {-3.0f, 2.0f, 5.0f}) {
    const Vec3 velocity = ParkourAI::CalculateJumpVelocity(kZero, {4, height, 0}, 2);
    const float seconds = 4 / velocity.x;
    EXPECT_NEAR(velocity.y * seconds - 9.81f * seconds * seconds / 2, height, 0.01f);
    // Rules out an arc that meets the point on its way up.
    EXPECT_LT(velocity.y - 9.81f * seconds, 0) << "it is falling by then";
  }
}

TEST(WayPointRunner, JumpsOnlyFromTheGroundAndStartsAgainAfterItsLastPoint) {
  TestWorld world;
  SceneObject::Create("Floor", kDown * 0.5f).Add<BoxCollider>(Vec3{60, 1, 60});
  SceneObject& body = SceneObject::Create("Runner", kUp * 2.0f);
  body.Add<RigidBody>();
  body.Add<CapsuleCollider>(0.3f, 1.6f, kUp * 0.8f);
  ParkourAI& runner = body.Add<ParkourAI>();
  runner.groundLayer = LayerBit(0);
  for (const float z : {0.0f, 1.0f, 6.0f, 14.0f})
    runner.points.emplace_back(SceneObject::Create("Point", kForward * z));
  runner.points[1]->tag = "JumpPoint";
  runner.currentIndex = 1;
  runner.reachDistance = 2.5f;

  world.Run(0.4f);
  // The runner is still falling from 2 m up. The jump point is within reach from the start, 2.24 m
  // away, but with no ground underfoot no jump begins.
  EXPECT_EQ(runner.currentIndex, 1);
  EXPECT_TRUE(world.RunUntil([&] { return runner.currentIndex > 1 && body.position().y > 1.9f; }, 1));
  EXPECT_TRUE(world.RunUntil([&] { return runner.currentIndex == 0; }, 8));
  EXPECT_TRUE(Near(body.position(), kZero, 0.02f));
}

}  // namespace
