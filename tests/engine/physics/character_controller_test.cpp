/*
 * Walks a CharacterController over steps, slopes, walls and ceilings at 20, 60 and 144 frames per
 * second, expecting the same outcome at each rate. The fixture lays the floor and creates the
 * walker, tests add their obstacles, and Walk drives the controller frame by frame. The capsule
 * has a radius of 0.25 m and keeps a gap of 0.02 m, so it stops 0.27 m short of a wall.
 */
#include "engine/physics/character_controller.h"

#include "engine/scene/random.h"
#include "props.h"

namespace {

class Walking : public testing::TestWithParam<float> {
 protected:
  Walking() : world(GetParam()) { AddFloor(); }

  // As the game's character does, it presses down hard all the time.
  Vec3 Walk(Vec3 velocity, float seconds, float fall = 10) {
    // One frame and one Move for each frame time, so the distance asked for does not depend on the
    // rate. A negative fall lifts the walker.
    for (int frame = RoundToInt(seconds * world.fps); frame > 0; --frame) {
      world.Frames();
      walker.Move((velocity + kDown * fall) / world.fps);
    }
    return walker.position();
  }

  void StandAt(float x) { walker.object().SetPosition({x, 0, 0}); }

  // Has to be declared before the walker: members are built in this order, and the walker is
  // created in the world.
  TestWorld world;
  CharacterController& walker =
      SceneObject::Create("Walker").Add<CharacterController>(0.25f, 1.7f, kUp * 0.87f);
};

TEST_P(Walking, TakesLowStepsAtFullSpeedAndStopsAtHighOnes) {
  const struct {
    float height, speed;
    bool climbs;
  } cases[] = {
      {0.1f, 2, true}, {0.29f, 0.5f, true}, {0.29f, 6.5f, true}, {0.32f, 2, false}, {0.45f, 6.5f, false}};
  float x = 0;
  for (const auto& [height, speed, climbs] : cases) {
    AddBox({x += 5, height / 2, 11}, {3, height, 20});
    StandAt(x);
    // The box begins at z = 1, so a walker that cannot climb stops at 1 - 0.27 = 0.73. One that
    // can loses no way at the step: 6.5 m/s for 3 s gives 19.5 m.
    const Vec3 expected = climbs ? Vec3{x, height, speed * 3} : Vec3{x, 0, 0.73f};
    EXPECT_TRUE(Near(Walk(kForward * speed, 3), expected, 0.01f)) << height << " m at " << speed;
  }
}

TEST_P(Walking, ClimbsAndRestsOnSlopesBelowItsLimitOnly) {
  float x = 0;
  for (const float degrees : {20.0f, 44.0f, 46.0f, 70.0f}) {
    const Quat tilt = Euler(-degrees, 0, 0);
    // The offset puts the near edge of the tilted top at ground level at z = 1, so the slope
    // starts without a step.
    AddBox(Vec3{x += 5, 0, 1} + tilt * Vec3{0, -0.5f, 10}, {3, 1, 20}, tilt);
    StandAt(x);
    const Vec3 reached = Walk(kForward * 4.0f, 2);
    if (degrees < 45) {
      EXPECT_NEAR(reached.z, 8, 0.01f) << degrees;
    } else {
      EXPECT_LT(reached.y, 0.01f) << degrees;
    }
    // The walker is still pressed down at 10 m/s here and must not creep down the slope.
    EXPECT_TRUE(Near(Walk(kZero, 1), reached, 0.001f)) << degrees;
  }
}

TEST_P(Walking, SlidesAlongWallsAndComesToRestInCorners) {
  // Ten separate boxes form the wall, so sliding along it crosses seams that must not catch the
  // walker.
  for (int z = 0; z < 10; ++z) AddBox({1.5f, 2, z}, {1, 4, 1});
  AddBox({0, 2, 8.5f}, {10, 4, 1});
  EXPECT_TRUE(Near(Walk({3, 0, 3}, 2), {0.73f, 0, 6}, 0.01f));
  EXPECT_TRUE(Near(walker.velocity(), {0, 0, 3}, 0.01f));
  EXPECT_TRUE(Near(Walk({3, 0, 3}, 2), {0.73f, 0, 7.73f}, 0.01f));
  EXPECT_TRUE(Near(walker.velocity(), kZero, 0.01f));
}

TEST_P(Walking, StopsUnderCeilingsAndLeavesOverlaps) {
  AddBox({0, 2.5f, 0}, {4, 1, 4});
  // The ceiling is at y = 2 and the capsule with its gaps takes up 1.74 m, so the feet stop at
  // 0.26.
  EXPECT_NEAR(Walk(kZero, 1, -8).y, 2 - 1.74f, 0.005f);
  Walk(kZero, 1);
  AddBox({0, 0.145f, 2}, {4, 0.29f, 2});  // A step with too little headroom.
  EXPECT_LT(Walk(kForward * 2.0f, 2).z, 1);

  AddBox({20, 2, 0}, {1, 4, 4});
  StandAt(19.7f);
  // The wall's near face is at x = 19.5. The walker starts inside the wall and is put out to 19.5
  // - 0.27 = 19.23.
  EXPECT_TRUE(Near(Walk(kZero, 0.1f), {19.23f, 0, 0}, 0.01f));
}

TEST_P(Walking, RisesOutOfASlabThatPushesItIntoAWall) {
  AddBox({20, 2, 0}, {1, 4, 4});
  AddBox({18.5f, 0.9f, 0}, {2, 0.3f, 4});
  StandAt(19.3f);
  // The slab ends where the wall begins, so sideways there is no room. The way out is up, onto the
  // slab's top at 0.9 + 0.15 = 1.05.
  EXPECT_NEAR(Walk(kZero, 0.5f).y, 1.05f, 0.01f);
}

TEST_P(Walking, NeverPassesThroughAWall) {
  // The three thin walls close a triangle around the origin, each 2 m away from it.
  for (const float yaw : {0.0f, 150.0f, 210.0f}) AddBox(Yaw(yaw) * Vec3{0, 10, 2}, {40, 20, 0.01f}, Yaw(yaw));
  for (int i = 0; i < 12; ++i)
    AddBox(Flat(Random().InsideUnitSphere()) * 3.0f, {0.5f, 0.6f, 0.5f},
           Euler(Random().InsideUnitSphere() * 90.0f));
  walker.object().SetPosition(kUp);
  for (int dash = 0; dash < 300; ++dash) {
    // At 20 frames per second a dash can cover 3 m in one Move, farther than from the middle to a
    // wall. The bound of 1.75 is the wall's distance less the capsule's radius.
    const Vec3 at = Walk(Flat(Random().InsideUnitSphere()) * 60.0f, 0.15f);
    ASSERT_GT(at.y, -0.002f);
    for (const float yaw : {0.0f, 150.0f, 210.0f}) ASSERT_LT(Dot(at, Yaw(yaw) * kForward), 1.75f) << dash;
  }
}

INSTANTIATE_TEST_SUITE_P(AtFrameRates, Walking, testing::Values(20, 60, 144));

}  // namespace
