#include "content/clips/gaits.h"
#include "course.h"

namespace {

TEST(Parkour, EveryObstacleMoveEndsOnItsFeetAcrossItsRangeOfHeights) {
  const struct {
    const char* state;
    float height, depth;
  } cases[] = {{"StepUp", 0.35f, 3},       {"StepUp", 0.78f, 3},     {"VaultOver", 0.82f, 0.3f},
               {"VaultOver", 1.22f, 0.3f}, {"VaultOn", 0.82f, 3},    {"VaultOn", 1.22f, 3},
               {"ClimbBlock", 1.28f, 3},   {"ClimbBlock", 1.72f, 3}, {"ClimbWall", 1.78f, 3},
               {"ClimbWall", 2.28f, 3}};
  for (const float fps : {20, 144}) {
    for (const float face : {0.26f, 0.68f}) {
      for (const auto& [state, height, depth] : cases) {
        SCOPED_TRACE(Format("{} m high, {} m away, {} fps", height, face, fps));
        Course course(fps);
        course.AddFloor();
        course.AddSolid({-2, 0, face}, {2, height, face + depth});
        course.Start();
        course.Move({Space});
        EXPECT_TRUE(course.states.contains(state));
        EXPECT_NEAR(course.position().y, depth > 1 ? height : 0, 0.03f);
        EXPECT_GT(course.position().z, face + (depth > 1 ? 0.25f : 0.8f));
        EXPECT_TRUE(course.free());
      }
    }
  }
}

// The clips plant a palm on the top; where the obstacle stands farther or higher than they were made for, a
// hand would go into it.
TEST(Parkour, HandsPlantedOnAnObstacleStayOnItsTop) {
  const struct { float height, depth; } cases[] = {{1, 0.3f}, {1.1f, 3}, {1.5f, 3}};
  for (const auto& [height, depth] : cases) {
    constexpr float kFace = 0.68f;
    Course course;
    course.AddFloor();
    course.AddSolid({-2, 0, kFace}, {2, height, kFace + depth});
    course.Start();
    course.Hold({Space});
    ASSERT_TRUE(course.Until([&] { return course.parkour->InAction; })) << height;
    float deepest = 0;
    course.Until([&] {
      for (const Bone bone : {Bone::LeftHand, Bone::LeftFingers, Bone::RightHand, Bone::RightFingers}) {
        const Vec3 at = course.animator->bone(bone)->position() + kDown * kFingerRadius;
        if (at.z > kFace && at.z < kFace + depth) deepest = std::max(deepest, height - at.y);
      }
      return !course.parkour->InAction;
    });
    EXPECT_LT(deepest, 0.02f) << height << " m high, " << depth << " m deep";
  }
}

// A move may start with the body anywhere from against the face to the far end of the scan's reach, and the
// obstacle is matched only once the fade into the move is over: until then the clip's own reach must clear
// it.
TEST(Parkour, ObstacleMovesKeepTheBodyOutOfTheObstacleFromAnyDistance) {
  const struct {
    const char* state;
    float height, depth;
  } cases[] = {{"ClimbBlock", 1.5f, 3}, {"ClimbWall", 1.8f, 3}, {"ClimbWall", 2.1f, 3}};
  for (const float fps : {20, 60, 144}) {
    for (const float face : {0.22f, 0.45f, 0.68f}) {
      for (const auto& [state, height, depth] : cases) {
        Course course(fps);
        course.AddFloor();
        const Vec3 low{-2, 0, face}, high{2, height, face + depth};
        course.AddSolid(low, high);
        course.Start();
        course.Hold({Space});
        float deepest = 0;
        course.Until([&] {
          deepest = std::max(deepest, course.SkinDepthIn(low, high));
          return course.parkour->InAction;
        });
        course.Until([&] {
          deepest = std::max(deepest, course.SkinDepthIn(low, high));
          return !course.parkour->InAction;
        });
        EXPECT_TRUE(course.states.contains(state));
        EXPECT_LT(deepest, 0.02f) << deepest << " " << state << ", " << face << " m away, " << fps << " fps";
      }
    }
  }
}

// Pressed as a player sees the face come within reach, at a run. A press that waited for the next frame left
// the body to run on that far, into the face with its leading arm and leg first.
TEST(Parkour, AJumpPressedAtARunStartsTheMoveInTheFrameOfThePress) {
  const struct { float height, depth; } cases[] = {{1, 0.3f}, {1.5f, 3}};
  for (const float fps : {20, 30}) {
    for (const auto& [height, depth] : cases) {
      constexpr float kFace = 12;
      Course course(fps);
      course.AddFloor();
      course.AddSolid({-2, 0, kFace}, {2, height, kFace + depth});
      course.Start();
      course.Hold({W});
      const auto scanner = course.body->Get<Kelvo_ThirdPerson::EnvironmentScanner>();
      ASSERT_TRUE(course.Until([&] { return scanner->ObstacleCheck(false).forwardHitFound; }));
      const Vec3 pressedAt = course.position();
      course.Hold({W, Space});
      course.world.Frames();
      EXPECT_TRUE(course.parkour->InAction) << height << " m high, " << fps << " fps";
      EXPECT_LT(Distance(course.position(), pressedAt), 0.05f) << height << " m high, " << fps << " fps";
    }
  }
}

// A block across the way, its face `face` ahead, at which the body sprints with the jump held. Returns its
// corners.
std::pair<Vec3, Vec3> SprintAtABlock(Course& course, float face, float height, float depth) {
  course.AddFloor();
  const Vec3 low{-2, 0, face}, high{2, height, face + depth};
  course.AddSolid(low, high);
  course.Start();
  course.Hold({W, LeftShift, Space});
  return {low, high};
}

// Sprints on with the jump let go, measuring each frame, until the scan reaches the face, and only then
// presses the jump, as a player or the escape run's play does.
void SprintAndPressInReach(Course& course, const std::function<void()>& measure) {
  course.Hold({W, LeftShift});
  const auto scanner = course.body->Get<Kelvo_ThirdPerson::EnvironmentScanner>();
  course.Until([&] { return measure(), scanner->ObstacleCheck(false).forwardHitFound; });
  course.Hold({W, LeftShift, Space});
}

// Run-ups to the face from 8 m on, `count` of them, such that the frame which reaches a given distance from
// the face comes at points spread evenly over one frame's stride, and the sprint at points spread over its
// step (a hand swings forward with each step). Where the two meet changes with the frame rate.
std::vector<float> RunUpsAcrossTheStrides(int fps, int count) {
  constexpr float kFirst = 8, kGolden = 0.618034f;
  const Gait sprint = SprintGait();
  const float frame = sprint.speed / static_cast<float>(fps), step = sprint.speed * sprint.seconds / 2;
  std::vector<float> runUps;
  for (int i = 0; i < count; ++i) {
    const float inFrame = static_cast<float>(i) / static_cast<float>(count);
    const float inStep = std::fmod(static_cast<float>(fps + i) * kGolden, 1.0f);
    const float frames = std::max(0.0f, std::round(inStep * step / frame - inFrame));
    runUps.push_back(kFirst + (frames + inFrame) * frame);
  }
  return runUps;
}

// Sprinting up to a block, the hand that swings forward meets its face just under the top, turned on its side
// as a running hand is: there the little finger is lowest, well below the middle of the fingers. Pressed only
// as the face comes within reach, the jump starts the move a frame later, up to a long frame's stride nearer
// the face, where the swinging forearm comes in through the face under the top. Where the move starts in the
// frame's stride and in the sprint's depends on the frame rate, so every whole rate is run.
class ASprintUpToABlock : public testing::TestWithParam<RateSet> {};

TEST_P(ASprintUpToABlock, KeepsTheSwingingHandOutOfIt) {
  constexpr float kHeight = 1.5f, kDepth = 2.5f;
  // Held, the move starts where the scan first reaches the face, in whatever frame: only the step matters.
  constexpr int kHeldRunUps = 4, kPressedRunUps = 8;
  const auto isArm = [](const SceneObject& bone) {
    return bone.name.ends_with("Hand") || bone.name.ends_with("Fingers") || bone.name.ends_with("LowerArm");
  };
  for (const int fps : Rates(GetParam())) {
    for (const bool pressedInReach : {false, true}) {
      for (const float runUp : RunUpsAcrossTheStrides(fps, pressedInReach ? kPressedRunUps : kHeldRunUps)) {
        Course course(static_cast<float>(fps));
        const auto [low, high] = SprintAtABlock(course, runUp, kHeight, kDepth);
        float deepest = 0;
        const auto measure = [&] {
          deepest = std::max(deepest, SkinDepthIn(*course.body, low, high, isArm));
        };
        if (pressedInReach) SprintAndPressInReach(course, measure);
        course.Until([&] { return measure(), course.parkour->InAction; });
        EXPECT_LT(deepest, 0.02f) << deepest << ", " << runUp << " m away, " << fps << " fps"
                                  << (pressedInReach ? ", pressed in reach" : ", held");
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Parkour, ASprintUpToABlock, testing::ValuesIn(RateSets(10)),
                         [](const testing::TestParamInfo<RateSet>& set) { return RateSetName(set.param); });

// Pressed only as the face of a vault-high block comes within reach, the jump starts the move up to a long
// frame's stride nearer the face, and in the run's last frame there the forward-swung forearm crosses the
// face's upper edge: the elbow is in front of the face and below the top, the wrist level with the top and
// the fingers over it. Every height of the vaults, on and over, at the low rates where the stride is long and
// at a few high ones.
TEST(Parkour, ASprintPressedLateAtAVaultHighBlockKeepsTheForearmOutOfItsEdge) {
  const struct {
    const char* state;
    float height, depth;
  } cases[] = {{"VaultOn", 0.85f, 2.5f}, {"VaultOn", 1, 2.5f},     {"VaultOn", 1.15f, 2.5f},
               {"VaultOn", 1.2f, 2.5f},  {"VaultOn", 1.24f, 2.5f}, {"VaultOver", 1.2f, 0.3f}};
  const auto isArm = [](const SceneObject& bone) {
    return bone.name.ends_with("Arm") || bone.name.ends_with("Hand") || bone.name.ends_with("Fingers");
  };
  constexpr int kRunUps = 12;
  const int rates[] = {20, 21, 22, 23, 24, 25, 26, 27, 28, 45, 60, 144};
  for (const int fps : rates) {
    for (const auto& [state, height, depth] : cases) {
      float deepest = 0, deepestAt = 0;
      for (const float runUp : RunUpsAcrossTheStrides(fps, kRunUps)) {
        Course course(static_cast<float>(fps));
        const auto [low, high] = SprintAtABlock(course, runUp, height, depth);
        float deepestHere = 0;
        const auto measure = [&] {
          deepestHere = std::max(deepestHere, SkinDepthIn(*course.body, low, high, isArm));
        };
        SprintAndPressInReach(course, measure);
        ASSERT_TRUE(course.Until([&] { return measure(), course.parkour->InAction; }));
        EXPECT_EQ(course.animator->nextState().name, state) << height << " m high, " << fps << " fps";
        if (deepestHere > deepest) deepest = deepestHere, deepestAt = runUp;
      }
      EXPECT_LT(deepest, 0.02f) << deepest << ", " << height << " m high, " << depth << " m deep, "
                                << deepestAt << " m away, " << fps << " fps";
    }
  }
}

// Sprinting at an obstacle with the jump held, the move starts where the scan first reaches the face at any
// frame rate. A long frame that ran on a whole frame's stride first (a third of a metre at 20 fps) started
// the move so near the face that the run's leading forearm and thigh went into it.
class ASprintWithTheJumpHeld : public testing::TestWithParam<int> {};

TEST_P(ASprintWithTheJumpHeld, StartsTheMoveAsFarFromTheFaceAtAnyRate) {
  const struct { float height, depth; } cases[] = {{1, 0.3f}, {1.5f, 3}, {2.1f, 3}};
  const int fps = GetParam();
  for (const auto& [height, depth] : cases) {
    float nearest = 1, deepest = 0;
    for (float face = 8; face < 8.7f; face += 0.05f) {
      Course course(static_cast<float>(fps));
      const auto [low, high] = SprintAtABlock(course, face, height, depth);
      const auto measure = [&](bool inAction) {
        deepest = std::max(deepest, course.SkinDepthIn(low, high));
        return course.parkour->InAction == inAction;
      };
      ASSERT_TRUE(course.Until([&] { return measure(true); }));
      nearest = std::min(nearest, face - course.position().z);
      course.Until([&] { return measure(false); });
    }
    const std::string row = Format("{} m high, {} m deep, {} fps", height, depth, fps);
    EXPECT_GT(nearest, 0.55f) << row;
    EXPECT_LT(deepest, 0.02f) << row;
  }
}

INSTANTIATE_TEST_SUITE_P(Parkour, ASprintWithTheJumpHeld, testing::Values(20, 23, 30, 60, 144),
                         [](const testing::TestParamInfo<int>& fps) { return Format("At{}fps", fps.param); });

// With the run's keys held, presses the jump as well once the face of the block from `low` to `high` comes
// within reach, and plays the move out. Returns how deep the skin went into the block, of the bones that
// `counts` lets through.
float DepthPressedInReach(Course& course, Vec3 low, Vec3 high,
                          const std::function<bool(const SceneObject& bone)>& counts = {}) {
  float deepest = 0;
  const auto measured = [&](bool done) {
    deepest = std::max(deepest, SkinDepthIn(*course.body, low, high, counts));
    return done;
  };
  const auto scanner = course.body->Get<Kelvo_ThirdPerson::EnvironmentScanner>();
  course.Until([&] { return measured(scanner->ObstacleCheck(false).forwardHitFound); });
  InputFeed::Key(Space, true);
  course.Until([&] { return measured(course.parkour->InAction); });
  course.Until([&] { return measured(!course.parkour->InAction); });
  return deepest;
}

// At a run, the jump pressed as a hurdle's face comes within reach starts the vault once the frame has run:
// on the game's physics step a frame above 30 fps runs in one piece, so the vault starts up to a stride
// nearer the face. There the hand that swings forward meets the face a hand's width under the top, its
// knuckles coming in through the face and its finger tips crossing it nearer the top. Tops a few millimetres
// apart meet the hand at each height along it.
TEST(Parkour, AHurdleJumpedAtARunKeepsTheSwingingFingersOutOfItsFace) {
  constexpr float kDepth = 0.28f, kPhysicsStep = 0.0334f;  // As the game's scenes step.
  for (const float fps : {22, 30, 45, 60}) {
    for (const float runUp : {10.0f, 10.5f}) {
      for (int millimetres = 1000; millimetres <= 1100; millimetres += 5) {
        const float height = static_cast<float>(millimetres) / 1000;
        Course course(fps);
        Time::SetPhysicsStep(kPhysicsStep);
        course.AddFloor();
        const Vec3 low{-2, 0, runUp}, high{2, height, runUp + kDepth};
        course.AddSolid(low, high);
        course.Start();
        course.Hold({W});
        const float deepest = DepthPressedInReach(course, low, high);
        EXPECT_LT(deepest, 0.02f) << deepest << " m in, " << height << " m high, " << runUp << " m away, "
                                  << fps << " fps";
      }
    }
  }
}

// Pressed at a sprint as the face comes within reach, a vault onto a block a little over a metre high brings
// the hands up onto its top near the face: the knuckles graze the face, which draws the hand back from it,
// while the finger tips come in through the top and must still be lifted onto it.
TEST(Parkour, AVaultOntoABlockPressedAtASprintLiftsTheHandsOntoItsTop) {
  constexpr float kDepth = 1.2f;
  const auto isHand = [](const SceneObject& bone) {
    return bone.name.ends_with("Hand") || bone.name.ends_with("Fingers");
  };
  for (const float fps : {20, 45, 60, 100, 144}) {
    for (const float runUp : {8.5f, 9.0f}) {
      for (int millimetres = 1150; millimetres <= 1250; millimetres += 10) {
        const float height = static_cast<float>(millimetres) / 1000;
        Course course(fps);
        const auto [low, high] = SprintAtABlock(course, runUp, height, kDepth);
        course.Hold({W, LeftShift});
        const float deepest = DepthPressedInReach(course, low, high, isHand);
        EXPECT_LT(deepest, 0.02f) << deepest << " m in, " << height << " m high, " << runUp << " m away, "
                                  << fps << " fps";
      }
    }
  }
}

TEST(Parkour, PrefersTheFirstRecordThatTheSpeedAllows) {
  for (const float runUp : {0.5f, 6.0f}) {
    Course course;
    course.AddFloor();
    course.AddSolid({-2, 0, runUp}, {2, 1, runUp + 3});
    course.Start();
    auto fast = std::make_shared<ParkourAction>(*course.parkour->parkourActions.front());
    fast->maxHeight = 2;
    fast->movementThreshold = 0.5f;
    course.parkour->parkourActions.insert(course.parkour->parkourActions.begin(), fast);
    course.parkour->enablePredictiveJump = false;
    course.Move({W, Space});
    EXPECT_TRUE(course.states.contains(runUp > 1 ? fast->animName : "VaultOn")) << runUp;
  }
}

TEST(Parkour, ClearsGapsFromTheEdgeOnlyAtAnyRate) {
  const struct {
    float gap, rise, runUp;
  } cases[] = {{2, 0, 5}, {4, 0, 0.35f}, {4, 0, 14}, {3, 1, 5}, {5, -1, 5}};
  for (const auto& [fps, step] : {std::pair{20, 0.0334f}, {144, 0.0334f}, {30, 0.02f}}) {
    for (const auto& [gap, rise, runUp] : cases) {
      SCOPED_TRACE(Format("{} m across, {} m up, {} fps", gap, rise, fps));
      Course course(fps);
      Time::SetPhysicsStep(step);
      course.AddSolid({-2, -9, -3}, {2, 0, runUp});
      course.AddSolid({-2, -9, runUp + gap}, {2, rise, runUp + gap + 4});
      course.Start();
      course.Hold({W, Space});
      course.Until([&] { return course.parkour->InAction; });
      EXPECT_GT(course.position().z, runUp - 0.75f);
      course.Move({});
      EXPECT_NEAR(course.position().y, rise, 0.03f);
      EXPECT_GT(course.position().z, runUp + gap - 0.2f);
    }
  }
}

TEST(Parkour, ALeapTouchesDownOnItsPointAtAnyRate) {
  for (const float fps : {20.0f, 24.0f, 60.0f, 144.0f}) {
    for (const auto& [gap, rise] : {std::pair{3.0f, 0.0f}, {4.0f, 0.0f}, {3.0f, 0.8f}, {3.0f, -1.5f}}) {
      SCOPED_TRACE(Format("{} m across, {} m up, {} fps", gap, rise, fps));
      Course course(fps);
      course.AddSolid({-2, -9, -3}, {2, 0, 5});
      course.AddSolid({-2, -9, 5 + gap}, {2, rise, 12 + gap});
      course.Start();
      const auto manager = course.body->Get<Kelvo_ThirdPerson::PlayerController>();
      course.Hold({W, Space});
      ASSERT_TRUE(course.Until([&] { return manager->IsInAir; }));
      course.Hold({});
      ASSERT_TRUE(course.Until([&] { return !manager->IsInAir; }));
      EXPECT_LT(Length(Flat(course.position() - course.parkour->matchPosGlobal)), 0.05f);
    }
  }
}

TEST(Parkour, ALongFallShakesTheCameraAndRollsWhereThereIsRoom) {
  for (const bool room : {true, false}) {
    Course course;
    course.AddSolid({-9, -1, -9}, {9, 0, room ? 20.0f : 7.5f});
    course.AddSolid({-2, 0, -3}, {2, 4, 0.35f});
    course.Start(kUp * 4.0f);
    Vec2 shake;
    course.body->Get<PlayerController>()->OnLand.Add([&](float amount, float seconds) {
      shake = {amount, seconds};
    });
    course.Move({Space});
    EXPECT_TRUE(course.states.contains(room ? "FallingToRoll" : "LandFromFall"));
    EXPECT_NEAR(shake.x, 0.012f, 1e-3f);
    EXPECT_EQ(shake.y, room ? 1.2f : 0.7f);
    EXPECT_FALSE(course.animator->GetBool("isFalling"));
  }
}

TEST(Parkour, AFlightEndsWhenControlIsTakenAway) {
  for (const float farSide : {0.0f, 2.0f}) {  // A landing, then a ledge.
    Course course;
    course.AddSolid({-2, -9, -3}, {2, 0, 0.35f});
    farSide > 0 ? void(course.AddWall(3.5f, farSide)) : course.AddSolid({-2, -9, 3.5f}, {2, 0, 8});
    course.Start();
    course.Hold({Space});
    ASSERT_TRUE(course.Until([&] { return course.position().z > 2.7f; }));
    course.Hold({});
    course.body->Get<PlayerController>()->UnfocusAllSystem();
    course.world.Frames(2);
    EXPECT_FALSE(course.parkour->ControlledByParkour()) << farSide;
    if (farSide > 0) {
      EXPECT_EQ(course.animator->speed, 1);  // the catch slows the animator down to meet the ledge
    } else {
      EXPECT_FALSE(course.parkour->inAirOfPredictiveJump);
      EXPECT_FALSE(course.body->Get<PlayerController>()->IsInAir);
      EXPECT_FALSE(course.animator->GetBool(AnimatorParameters::isFalling));
    }
  }
}

TEST(Parkour, CancellingAtAnyMomentLeavesACharacterThatWalks) {
  for (float after = 0.1f; after < 3;
       after += 0.15f) {  // Through a leap, its catch, the hang and the climb up.
    SCOPED_TRACE(after);
    Course course(30);
    course.AddSolid({-2, -9, -9}, {2, 0, 0.35f});
    const SceneObject& ledge = course.AddWall(3.5f, 2);
    course.Start();
    course.Hold({W, Space});
    course.world.Run(after);
    course.Hold({W});
    course.parkour->CancelMoves();
    course.body->SetPose({kBack * 8.0f});
    course.world.Run(1);
    EXPECT_NEAR(course.position().y, 0, 0.03f);
    EXPECT_GT(course.position().z, -6);
    EXPECT_TRUE(course.animator->IsInState("Locomotion"));
    for (const auto& point : ledge.GetAllInChildren<ClimbPoint>()) EXPECT_FALSE(point->hasOwner);
  }
}

TEST(Parkour, AJumpOffAWallTowardsANearLedgeDoesNotStrandTheCharacter) {
  Course course;
  course.AddFloor();
  course.AddSolid({-3, 0, 0.5f}, {3, 9, 2});
  course.AddSolid({-3, 0, -3}, {3, 9, -1.2f});
  AddLedge(course.root, {1, 3, -1.2f}, {-1, 3, -1.2f});
  course.Start();
  course.Hold({Space});
  ASSERT_TRUE(course.Until([&] { return course.position().y > 0.8f; }));
  course.Hold({});
  course.world.Frames();
  course.Move({Space});
  course.world.Run(1);
  EXPECT_TRUE(course.free());
  EXPECT_NEAR(course.position().y, 0, 0.03f);
}

TEST(Parkour, AWallRunStepsOnTheWallAndNotIntoIt) {
  for (const float fps : {20, 144}) {
    for (const float face : {0.26f, 0.68f}) {
      Course course(fps);
      course.AddFloor();
      course.AddSolid({-3, 0, face}, {3, 9, 2});
      course.Start();
      course.Hold({Space});
      ASSERT_TRUE(course.Until([&] { return course.parkour->InAction; }));
      float deepest = -1;
      course.Until([&] {
        for (const Bone bone : {Bone::LeftFoot, Bone::RightFoot}) {
          for (const float along : {-kHeelLength, 0.2f})
            deepest = std::max(
                deepest, course.animator->bone(bone)->TransformPoint({0, -kAnkleHeight, along}).z - face);
        }
        return !course.parkour->InAction;
      });
      EXPECT_NEAR(deepest, 0, 0.025f) << face << " m away, " << fps << " fps";
    }
  }
}

// The jump off the wall turns in place against it: the raised fist sweeps along it, and once the back is to
// it the leap's trailing leg swings behind.
TEST(Parkour, AJumpOffAWallRunKeepsTheLimbsOutOfTheWall) {
  // At 24, 29, 48, 53, 62 and 67 fps the take-off comes while the kicked-back heel leads the pointed toes.
  for (const auto& [fps, face, after] : {std::tuple{20.0f, 0.5f, 0.4f},
                                         {24.0f, 0.5f, 0.4f},
                                         {29.0f, 0.5f, 0.4f},
                                         {30.0f, 0.5f, 0.4f},
                                         {48.0f, 0.5f, 0.4f},
                                         {53.0f, 0.5f, 0.4f},
                                         {60.0f, 0.5f, 0.4f},
                                         {62.0f, 0.5f, 0.4f},
                                         {67.0f, 0.5f, 0.4f},
                                         {144.0f, 0.5f, 0.4f},
                                         {60.0f, 0.3f, 0.45f},
                                         {144.0f, 0.3f, 0.6f}}) {
    const Vec3 low{-3, 0, face}, high{3, 9, face + 2};
    Course course(fps);
    course.AddFloor();
    course.AddSolid(low, high);
    course.Start();
    course.Hold({Space});
    ASSERT_TRUE(course.Until([&] { return course.animator->nextState().name == "Wall Run"; }));
    float deepest = 0;
    course.Until([&] {
      deepest = std::max(deepest, course.SkinDepthIn(low, high));
      return course.animator->nextState().normalizedTime > after;
    });
    course.Hold({});
    course.world.Frames();
    course.Hold({Space});
    ASSERT_TRUE(course.Until([&] { return course.parkour->inAirOfPredictiveJump; })) << fps << " fps";
    course.Hold({});
    course.Until([&] {
      deepest = std::max(deepest, course.SkinDepthIn(low, high));
      return !course.parkour->InAction;
    });
    EXPECT_LT(course.position().z, -2) << fps << " fps";
    EXPECT_LT(deepest, 0.02f) << face << " m away, off at " << after << ", " << fps << " fps";
  }
}

// The overhang comes out over the wall's foot, lower than the run would take the head and hands.
TEST(Parkour, AWallRunStopsUnderAnOverhang) {
  for (const float fps : {20, 60, 144}) {
    constexpr float kFace = 0.5f, kUnderside = 2.6f;
    Course course(fps);
    course.AddFloor();
    course.AddSolid({-3, 0, kFace}, {3, 9, 3});
    course.AddSolid({-3, kUnderside, -1}, {3, 3, kFace});
    course.Start();
    course.Hold({Space});
    ASSERT_TRUE(course.Until([&] { return course.parkour->InAction; })) << fps << " fps";
    float highest = 0;
    course.Until([&] {
      const auto bone = [&](Bone which) { return course.animator->bone(which)->position(); };
      for (const Vec3 top : {bone(Bone::Head) + kUp * (kHeadTop - RestPosition(Bone::Head).y),
                             bone(Bone::LeftFingers), bone(Bone::RightFingers)})
        highest = std::max(highest, top.y);
      return !course.parkour->InAction;
    });
    EXPECT_LT(highest, kUnderside) << fps << " fps";
  }
}

TEST(Parkour, ItsOwnLedgeGuardArmsTheDropStep) {
  Course course;
  course.AddFloor();
  course.AddSolid({-2, 0, -3}, {2, 1.5f, 0.15f});
  course.Start(kUp * 1.5f);
  course.body->Get<LocomotionInputManager>()->dropKey = P;  // Or locomotion would drop first.
  EXPECT_FALSE(course.Move({W, E}));
  EXPECT_EQ(course.parkour->LedgeMovement(kBack, kBack).velocity, kBack);
  EXPECT_FALSE(course.parkour->isOnLedge);
  EXPECT_EQ(course.parkour->LedgeMovement(kForward, kForward).velocity, kZero);
  EXPECT_TRUE(course.Move({W, E}));
  EXPECT_TRUE(course.states.contains("Jump Down"));
  EXPECT_NEAR(course.position().y, 0, 0.03f);
  EXPECT_FALSE(course.parkour->isOnLedge);
}

TEST(Parkour, ASceneMayBindItsHandOverAndItsBalance) {
  Course course;
  course.AddFloor();
  course.Start();
  for (const bool jumping : {true, false, true}) {
    course.parkour->IsJumping = jumping;
    course.parkour->HandleParkourEvents();
    EXPECT_EQ(course.free(), !jumping);
  }

  course.world.Run(0.3f);
  course.root.FindChild("Solid")->tag = "NarrowBeam";
  for (const bool enabled : {false, true}) {
    course.parkour->enableBalanceWalk = enabled;
    for (int frame = 0; frame < 90; ++frame) {
      course.world.Frames();
      course.parkour->HandleBalanceWalk();
    }
    EXPECT_NEAR(course.animator->GetFloat("idleType"), enabled, 0.02f);
  }
}

TEST(Parkour, PredictiveRecordsAreTestedButTheJumpStaysTheSame) {
  Course course;
  course.AddSolid({-2, -9, -3}, {2, 0, 0.35f});
  course.AddSolid({-2, -9, 3}, {2, 0, 8});
  course.Start();
  const auto record = std::make_shared<PredictiveAction>();
  record->minHeight = -1;
  record->maxHeight = 1;
  course.parkour->predictiveActions = {record};
  course.parkour->customPredictiveAction = true;
  course.Move({Space});
  EXPECT_EQ(record->MatchPos, course.parkour->_jumpPoint.value().rootPosition);

  course.parkour->StartRoutine(course.parkour->DoCustomPredictiveJump(record, {.rootPosition = kBack}));
  course.Until([&] { return !course.parkour->InAction; });
  EXPECT_TRUE(Near(course.position(), kBack, 0.5f));
  EXPECT_TRUE(course.states.contains("Predictive Jump") && course.states.contains("Predictive JumpM"));
}

}  // namespace
