#include "game/core/demo/world_bounds.h"
#include "playground.h"
#include "support/skin_depth.h"

namespace {

using enum KeyCode;

TEST(Locomotion, SprintsByItselfOnlyAfterTwoSecondsStraightOn) {
  Playground world;
  world.camera->advancedCameraRotation = false;
  world.Hold({W, D}, 3);
  EXPECT_NEAR(world.speed(), 4.5f, 0.01f);
  world.Frames();
  InputFeed::Key(W, true);
  world.Run(1.9f);
  EXPECT_NEAR(world.speed(), 4.5f, 0.01f);
  world.Run(0.6f);
  EXPECT_NEAR(world.speed(), 6.5f, 0.01f);
}

TEST(Locomotion, WalkingWalksAfterAnAutomaticSprint) {
  Playground world;
  world.camera->advancedCameraRotation = false;
  InputFeed::Key(W, true);
  world.Run(2.5f);
  ASSERT_NEAR(world.speed(), 6.5f, 0.01f);
  world.Hold({Tab}, 0.1f);
  InputFeed::Key(W, false);
  world.Run(1);
  InputFeed::Key(W, true);
  world.Run(1);
  EXPECT_NEAR(world.speed(), 2, 0.01f) << "walk chosen";
  world.Hold({Tab}, 0.1f);
  world.Run(1.4f);
  EXPECT_NEAR(world.speed(), 4.5f, 0.01f) << "the sprint's two seconds start again with the run";
}

TEST(Locomotion, StrafesFacingTheCamera) {
  Playground world;
  world.camera->advancedCameraRotation = false;
  world.locomotion->useMultiDirectionalAnimation = true;
  world.Hold({D, LeftShift}, 1.5f);
  EXPECT_NEAR(world.speed(), 4.5f * 0.8f, 0.01f);
  EXPECT_LT(Angle(world.body->forward(), kForward), 1);
  EXPECT_NEAR(world.animator->GetFloat("strafeAmount"), 1, 0.02f);
}

TEST(Locomotion, OnlyALongFallLandsHard) {
  for (const auto& [height, hard] : {std::pair{5.0f, false}, {9.0f, true}}) {
    Playground world;
    float shake = 0;
    world.manager->OnLand.Add([&](float amount, float) { shake = amount; });
    world.body->SetPosition(kUp * height);
    world.Run(0.8f);
    EXPECT_EQ(world.animator->nextState().name == "Landing", hard) << height;
    EXPECT_EQ(shake, hard ? 0.01f : 0) << height;
  }
}

// A sprint looks for the edge as often at a low frame rate as at a high one, so it stops as far before it.
TEST(Locomotion, TheGuardHoldsAtAnEdgeUnlessSwitchedOff) {
  for (const float fps : {20.0f, 22.0f, 25.0f, 28.0f, 144.0f}) {
    Playground world(3, {}, fps);
    world.Hold({W, LeftShift}, 2);
    EXPECT_TRUE(Near(world.body->position(), {0, 0, 2.8f}, 0.15f)) << fps << " fps";
  }
  Playground world(3);
  world.body->Add<Mirel_ParkourSystem::WorldBounds>(Bounds{kZero, Vec3(20)});
  world.Hold({W, LeftShift}, 2);
  EXPECT_TRUE(Near(world.body->position(), {0, 0, 2.8f}, 0.15f));
  world.manager->PreventFallingFromLedge = false;
  world.Hold({W}, 0.6f);
  EXPECT_LT(world.body->position().y, -1);
  world.Run(3);
  EXPECT_LT(Length(world.body->position()), 1) << "it is put back";
}

TEST(Locomotion, EachDetectorKnowsItsOwnKindOfBeam) {
  using enum BalanceWalkDetectionType;
  const struct {
    BalanceWalkDetectionType type;
    bool tagged, balances;
  } cases[] = {{Dynamic, false, true}, {Dynamic, true, false}, {Tagged, false, false}, {Tagged, true, true}};
  for (const auto& [type, tagged, balances] : cases) {
    Playground world(1);
    const float half = tagged ? 0.3f : 0.15f;
    world.Solid({-half, -0.2f, 1}, {half, 0, 20}).tag = tagged ? "NarrowBeam" : "";
    world.locomotion->balanceWalkDetectionType = type;
    world.Hold({W}, 1);
    EXPECT_EQ(world.locomotion->IsCrouching(), balances);
    EXPECT_NEAR(world.body->Get<CharacterController>()->height(), balances ? 1.19f : 1.7f, 0.01f);
  }
}

TEST(Locomotion, AJumpNeedsHeadroomAndLandsByTheHeightFallen) {
  Playground world(50, {.verticalJump = true});
  SceneObject& ceiling = world.Solid({-1, 2.1f, -1}, {1, 2.3f, 1});
  world.Hold({Space}, 0.3f);
  EXPECT_NEAR(world.body->position().y, 0, 0.01f);

  ceiling.SetActive(false);
  world.Frames();
  world.Hold({Space}, 0.5f);
  EXPECT_NEAR(world.body->position().y, 1.55f, 0.1f);
  world.floor->Translate(kDown * 2.0f);
  EXPECT_TRUE(world.RunUntil([&] { return world.animator->IsInState("Landing"); }, 2));
  world.Run(1);
  EXPECT_FALSE(world.locomotion->preventLocomotion || world.manager->FocusedScript());
}

TEST(Locomotion, AJumpRisesAsHighAtEveryRate) {
  for (const float fps : {20.0f, 24.0f, 60.0f, 144.0f}) {
    Playground world(50, {.verticalJump = true}, fps);
    InputFeed::Key(Space, true);
    world.Frames();
    InputFeed::Key(Space, false);
    float apex = 0;
    world.RunUntil(
        [&] {
          apex = std::max(apex, world.body->position().y);
          return world.locomotion->IsGrounded() && apex > 0.5f;
        },
        3);
    EXPECT_NEAR(apex, 1.6f, 0.02f) << fps << " fps: 8 m/s up under 20 m/s/s";
  }
}

// It has no steering while it thinks that it is falling, so this would hold it there for ever.
TEST(Locomotion, IsGroundedWhereverItsCapsuleRestsOnAnEdge) {
  Playground world;
  world.Solid({-2, 0, -3}, {2, 0.25f, 0});
  for (float out = 0.1f; out < 0.25f; out += 0.01f) {
    world.body->SetPosition({0, 0.3f, out});
    world.Run(0.5f);
    EXPECT_TRUE(world.locomotion->IsGrounded()) << out;
  }
}

TEST(Locomotion, BorrowedSpeedsAreGivenBack) {
  Playground world;
  world.locomotion->ChangeMoveSpeed(1, 3, 5);
  world.Hold({W}, 1);
  EXPECT_NEAR(world.speed(), 3, 0.01f);
  world.locomotion->ResetMoveSpeed();
  world.Hold({W}, 0.5f);
  EXPECT_NEAR(world.speed(), 4.5f, 0.01f);
}

TEST(Locomotion, CanFaceAlongTheWallThatItSlidesOn) {
  for (const bool prevented : {false, true}) {
    Playground world;
    world.Solid({-9, 0, 0.5f}, {20, 3, 1});
    world.camera->advancedCameraRotation = false;
    world.locomotion->preventWallSlide = prevented;
    world.Hold({W, D}, 1.5f);
    EXPECT_NEAR(world.body->eulerAngles().y, prevented ? 90 : 45, 1);
  }
}

// From walking off an edge a fall lands hard past 7.5 m: 10 m/s as it leaves, 20 m/s/s, 20 m/s at the
// landing. Rolling over the edge and the ground sphere's reach add up to 0.1 m.
TEST(Locomotion, WalkingOffAnEdgeLandsHardFromTheSameDropAtEveryRate) {
  for (const float fps : {20.0f, 24.0f, 37.0f, 60.0f, 144.0f}) {
    for (const auto& [drop, hard] : {std::pair{7.4f, false}, {7.7f, true}}) {
      Playground world(1, {}, fps);
      world.Solid({-50, -drop - 1, 1}, {50, -drop, 50});
      world.locomotion->preventFallingFromLedge = false;
      world.camera->advancedCameraRotation = false;
      InputFeed::Key(KeyCode::W, true);
      ASSERT_TRUE(world.RunUntil([&] { return world.body->position().y < -drop + 0.1f; }, 5));
      world.Frames(2);
      EXPECT_EQ(world.animator->nextState().name == "Landing", hard) << fps << " fps, " << drop << " m";
    }
  }
}

// A 0.3 m beam runs on from the end of a 2 m deck. Walked at from a little off its axis, the guard turns the
// body onto it, or stops it at the edge when it is too far off, and that may not depend on the frame rate.
TEST(Locomotion, TheGuardTurnsOntoABeamAlikeAtEveryRate) {
  constexpr float kHalfWidth = 0.15f, kLength = 6;
  const struct {
    float offset;
    bool onTheBeam;
  } starts[] = {{-0.14f, true}, {-0.1f, true}, {-0.06f, true}, {0.08f, true}, {0.12f, true}, {0.2f, false}};
  for (const float fps : {20.0f, 23.0f, 41.0f, 60.0f, 90.0f, 119.0f, 125.0f, 134.0f, 136.0f, 144.0f}) {
    for (const auto& [offset, onTheBeam] : starts) {
      Playground world(0, {}, fps);
      world.Solid({-50, -3, 0}, {50, -2, 50});
      world.Solid({-kHalfWidth, -0.24f, 0}, {kHalfWidth, 0, kLength});
      world.camera->advancedCameraRotation = false;
      world.body->SetPosition({offset, 0, -1});
      world.Frames();
      InputFeed::Key(KeyCode::W, true);
      world.Run(2.5f);
      const Vec3 at = world.body->position();
      const std::string where =
          Format("{} fps from {}: at ({:.2f}, {:.2f}, {:.2f})", fps, offset, at.x, at.y, at.z);
      EXPECT_GT(at.y, -0.05f) << where;
      if (onTheBeam)
        EXPECT_TRUE(at.z > kLength / 2 && std::abs(at.x) < kHalfWidth) << where;
      else
        EXPECT_TRUE(at.z < 0 && at.z > -0.3f) << where << ": stopped at the edge";
    }
  }
}

// The capsule stops 0.24 m from a wall, but a run's stride, a sprint's lean and the stop from either reach
// further ahead than that: the head leant into the wall, and the toes, the thumbs and the finger tips went
// in. Run-ups of several lengths meet the wall at several phases of the stride; at the game's physics step.
TEST(Locomotion, ARunIntoAWallKeepsTheBodyOutOfIt) {
  constexpr Vec3 kWall{40, 2.6f, 1};
  constexpr float kGameStep = 0.0334f;  // The game's physics step; the test worlds take 0.02 s.
  for (const float fps : {20.0f, 22.0f, 30.0f, 60.0f, 144.0f}) {
    for (const float degrees : {0.0f}) {
      for (const bool quickStop : {false, true}) {
        for (const bool sprint : {false, true}) {
          for (const float distance : {2.0f, 3.5f, 6.0f}) {
            Playground world(50, {.quickStop = quickStop, .footIk = true}, fps);
            Time::SetPhysicsStep(kGameStep);
            world.camera->advancedCameraRotation = false;
            const Quat turn = Euler(0, degrees, 0);
            SceneObject& wall = world.Solid(-kWall / 2.0f, kWall / 2.0f);
            wall.SetPose({Vec3{0, kWall.y / 2, distance} + turn * Vec3{0, 0, kWall.z / 2}, turn});
            const auto depthAt = [&](Vec3 at) {
              return DepthInBox(wall.InverseTransformPoint(at), -kWall / 2.0f, kWall / 2.0f);
            };
            float deepest = 0, nearest = kInfinity;
            InputFeed::Key(W, true);
            if (sprint) InputFeed::Key(LeftShift, true);
            for (float time = 0; time < 4; time += Time::delta(), world.Frames()) {
              deepest = std::max(deepest, SkinDepth(*world.body, depthAt));
              nearest =
                  std::min(nearest, -kWall.z / 2 - wall.InverseTransformPoint(world.body->position()).z);
            }
            InputFeed::ReleaseAll();
            const std::string row = Format("{} fps, {} degrees, from {} m, {}{}", fps, degrees, distance,
                                           sprint ? "sprint" : "run", quickStop ? ", quick stop" : "");
            EXPECT_LT(nearest, 0.3f) << row;
            EXPECT_LT(deepest, 0.02f) << deepest << " m in: " << row;
          }
        }
      }
    }
  }
}

}  // namespace
