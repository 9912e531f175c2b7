/*
 * Tests the orbit camera in a playground with a character, feeding it mouse and key input and
 * placing solids in its way. Input and scene changes take effect when frames run, so each test
 * sets them first, runs, and then reads the angles, distance or position. Several tests repeat at
 * different frame rates, because smoothing and collision have to come out alike at each of them.
 */
#include "playground.h"

namespace {

TEST(OrbitCamera, SnapsInFrontOfAWallInTheFrameThatSwingsItThere) {
  Playground world;
  SceneObject& wall = world.Solid({-3, 0, -9}, {-1, 9, 9});
  // Dividing by the sensitivity makes this a quarter turn whatever the profile is tuned to.
  InputFeed::MouseBy({900 / world.camera->settings->sensitivity, 0});
  world.Frames();
  EXPECT_NEAR(world.camera->rotationY, 90, 0.1f);
  // The wall's face is at x = -1. The camera must already be in front of it in this first frame,
  // not ease towards it.
  EXPECT_GT(world.camera->position().x, -1.01f);

  wall.SetActive(false);
  world.Run(0.1f);
  EXPECT_LT(world.camera->currDistance, 2) << "it goes back out slowly";
  world.Run(2);
  EXPECT_NEAR(world.camera->currDistance, world.camera->settings->distance, 0.01f);
}

// Of the corners of the picture's nearest plane, in any frame of the run.
bool NearPlaneEntersASolid(Playground& world, float seconds) {
  const Ref<Camera> lens = world.camera->Get<Camera>();
  // Half the height and half the width of the near plane, from the vertical field of view.
  const float h = lens->nearClip * std::tan(lens->fieldOfView / 2 * kDegToRad), w = h * lens->aspect();
  bool entered = false;
  for (float time = 0; time < seconds; time += Time::delta(), world.Frames()) {
    for (const Vec2 corner : {Vec2{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}) {
      const Vec3 point = world.camera->object().TransformPoint({corner.x * w, corner.y * h, lens->nearClip});
      entered |= Physics::AnyInSphere(point, 0.001f);
    }
  }
  return entered;
}

TEST(OrbitCamera, KeepsTheNearPlaneOutOfSolids) {
  const struct {
    const char* where;
    Vec3 low, high;
    int layer;
    Vec3 teleport;  // Where the character is put when the run starts.
  } cases[] = {
      {"a ledge behind", {-9, 0, -9}, {9, 9, -1.4f}, content::kLedgeLayer, kZero},
      {"a post that the lagging pivot sweeps through",
       {0.9f, 0, -0.1f},
       {1.1f, 9, 0.1f},
       content::kDefaultLayer,
       {2, 0, 0}},
  };
  for (const auto& [where, low, high, layer, teleport] : cases) {
    Playground world;
    world.Solid(low, high, layer);
    // Lets the camera settle at the starting place, so that the jump to x = 2 drags its pivot past
    // the post at x = 1.
    world.Frames();
    world.body->SetPosition(teleport);
    EXPECT_FALSE(NearPlaneEntersASolid(world, 1.5f)) << where;
  }
}

TEST(OrbitCamera, ACustomProfileWinsOverTheStatesUntilCleared) {
  Playground world;
  const auto custom = std::make_shared<CameraSettings>(CameraSettings{.localRotationOffset = {0, 10}});
  world.manager->SetCustomCameraState(custom);
  // Set while the custom profile is in force, the state shows no effect yet; it decides the
  // settings once the profile is cleared below.
  world.manager->SetSystemState(SystemState::Climbing);
  InputFeed::MouseBy({300, 300});
  world.Frames();
  // The offset's second number is the pitch, and the mouse movement leaves the view unchanged.
  EXPECT_LT(Angle(world.camera->rotation(), Euler(10, 0, 0)), 0.1f);
  world.manager->SetCustomCameraState(nullptr);
  EXPECT_EQ(world.camera->settings, world.camera->overrideCameraSettings[1].settings);
}

TEST(OrbitCamera, DriftsTowardsTheWalkingSideButNotWhenBacking) {
  Playground world;
  world.Hold({KeyCode::S, KeyCode::D}, 1);
  EXPECT_EQ(world.camera->rotationY, 0);
  world.Hold({KeyCode::D}, 2);
  EXPECT_GT(world.camera->rotationY, 5);
}

TEST(OrbitCamera, RecoilKicksUpAndComesBack) {
  Playground world;
  const float pitch = world.camera->rotationX;
  world.manager->CameraRecoil({.CameraRecoilDuration = 1});
  world.Run(0.2f);
  // A smaller rotationX looks further up.
  EXPECT_LT(world.camera->rotationX, pitch - 0.9f);
  world.Run(1);
  EXPECT_NEAR(world.camera->rotationX, pitch, 0.25f);
}

TEST(OrbitCamera, StaysFiniteWithNoDistanceAndEmptyRecoilPhases) {
  // At 0 or 1 one of the recoil's two phases has no length, and dividing by it would spread NaN or
  // infinity into the camera's pose.
  for (const float phase : {0.0f, 1.0f}) {
    Playground world;
    world.camera->settings->distance = 0;
    world.camera->CameraRecoil({.recoilPhasePercentage = phase});
    world.Run(0.5f);
    EXPECT_TRUE(IsFinite(world.camera->position()) && IsFinite(world.camera->rotation())) << phase;
  }
}

TEST(OrbitCamera, OnlyASavedProfileKeepsItsTuningWhenLoaded) {
  CameraSettings unsaved{.distance = 9, .localRotationOffset = {1, 2}, .invertX = true}, saved = unsaved;
  saved.OnSave();
  saved.OnLoad();
  unsaved.OnLoad();
  EXPECT_EQ(saved.distance, 9);
  EXPECT_EQ(unsaved.distance, 2.5f);
  // Loading an unsaved profile resets the distance to 2.5 but keeps the inversion and the offset.
  EXPECT_TRUE(unsaved.invertX && unsaved.localRotationOffset == saved.localRotationOffset);
}

// With the look input left alone, the yaw closes on the automatic turn's aim at 25 a second at every rate.
TEST(OrbitCamera, TurnsAsFarInTheSameTimeAtEveryRate) {
  for (const float fps : {20.0f, 37.0f, 60.0f, 144.0f}) {
    Playground world(50, {}, fps);
    world.camera->yRot = 30;
    int frames = 0;
    for (; frames / fps < 0.08f; ++frames) world.Frames();
    // Uses the time really run, since whole frames overshoot 0.08 seconds: at 20 fps two frames
    // make 0.1 seconds and 27.5 degrees, at 144 fps twelve make 0.083 and 26.3.
    const float expected = 30 * (1 - std::exp(-25 * frames / fps));
    EXPECT_NEAR(world.camera->rotationY, expected, 0.2f) << fps << " fps, after " << frames << " frames";
  }
}

// Pushed into a wall, the character stands, and the camera with it, at every rate.
TEST(OrbitCamera, StaysPutWhileTheCharacterPushesSidewaysIntoAWall) {
  for (const float fps : {20.0f, 37.0f, 60.0f, 144.0f}) {
    Playground world(50, {}, fps);
    world.Solid({0.6f, 0, -2}, {1, 3, 2});
    world.Hold({KeyCode::D}, 3);
    EXPECT_LT(world.body->position().x, 0.5f);
    // Holding D in the open turns the camera by more than 5 degrees in two seconds, so the drift
    // must follow actual movement, not the key.
    EXPECT_NEAR(world.camera->rotationY, 0, 0.5f) << fps << " fps";
  }
}

}  // namespace
