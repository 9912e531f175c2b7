#include <algorithm>
#include <limits>
#include <vector>

#include "course.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace {

constexpr float kFace = 0.6f, kHeight = 2.6f;

// Hanging from the middle one of five points.
struct Hanger : Course {
  explicit Hanger(bool braced = true, float fps = 60) : Course(fps) {
    AddFloor();
    AddSolid({-6, braced ? 0 : kHeight - 0.3f, kFace}, {6, kHeight, kFace + 3});
    ledge = AddLedge(root, {-1.5f, kHeight, kFace}, {1.5f, kHeight, kFace});
    Start();
    Move({Space});
  }

  ClimbPoint& Point(int index) { return *ledge->GetAllInChildren<ClimbPoint>()[index]; }

  Ref<SceneObject> ledge;
};

float GripError(const Course& course, Bone hand, float spacing = 0) {
  const float side = hand == Bone::RightHand ? 1 : -1;
  return Distance(course.animator->bone(hand)->position(),
                  course.hold() + Vec3{side * (0.22f + spacing), -0.08f, -0.05f});
}

// The angle between where the head faces and the way to the hold, in degrees.
float HeadAwayFromHold(const Hanger& hanger) {
  const Ref<SceneObject> head = hanger.animator->bone(Bone::Head);
  return Angle(head->forward(), hanger.hold() - head->position());
}

TEST(Climbing, TheHeadTurnsToTheHoldAlikeAtEveryRate) {
  std::vector<float> angles;
  for (const float fps : {20.0f, 60.0f, 144.0f}) {
    Hanger hanger(true, fps);
    ASSERT_TRUE(hanger.parkour->IsHanging) << fps << " fps";
    hanger.world.Run(2);
    angles.push_back(HeadAwayFromHold(hanger));
  }
  // Left alone the head faces about 34 degrees away; it turns 0.8 of the way.
  EXPECT_LT(angles.front(), 10);
  for (const float angle : angles) EXPECT_NEAR(angle, angles.front(), 1.5f);
}

TEST(Climbing, OwnsOnlyThePointItHoldsAndLeavesOthersTheirs) {
  Hanger hanger;
  ASSERT_TRUE(hanger.Point(2).hasOwner);
  hanger.Point(1).hasOwner = true;
  EXPECT_FALSE(hanger.Move({A}));
  EXPECT_TRUE(hanger.Move({A, Space})) << "past the other climber";
  EXPECT_TRUE(hanger.Point(0).hasOwner);
  EXPECT_FALSE(hanger.Point(2).hasOwner);
  hanger.Move({E});
  EXPECT_FALSE(hanger.Point(0).hasOwner);
}

TEST(Climbing, ManualOptionsOverruleTheGeometry) {
  Hanger hanger;
  AllowClimbingUp(*hanger.ledge, false);
  hanger.Point(3).handSpacing = 0.06f;
  EXPECT_FALSE(hanger.Move({W}));
  hanger.Move({D});
  EXPECT_LT(GripError(hanger, Bone::LeftHand, 0.06f), 0.025f);
  hanger.Point(3).useManualOptions = false;
  hanger.Move({W});
  EXPECT_NEAR(hanger.position().y, kHeight, 0.03f);
}

TEST(Climbing, FindsTheNextPointByBearingCornerAndFreeWay) {
  const struct {
    const char* what;
    Vec3 way;
    float yaw;
    bool pillar, found;
  } cases[] = {{"30 degrees off", {1, 0.58f, 0}, 0, false, true},
               {"42 degrees off", {1, 0.9f, 0}, 0, false, false},
               {"behind a pillar", {1.4f, 0, 0}, 0, true, false},
               {"near, in a corner", {0.5f, 0, -0.6f}, 90, false, true},
               {"far, in a corner", {0.9f, 0, -0.6f}, 90, false, false},
               {"facing away", {0.5f, 0, -0.6f}, 110, false, false}};
  for (const auto& [what, way, yaw, pillar, found] : cases) {
    Hanger hanger;
    hanger.Point(3).hasOwner = hanger.Point(4).hasOwner = true;
    const Vec3 place = hanger.hold() + way;
    ClimbPoint& next = hanger.ledge->AddChild("Next").Add<ClimbPoint>();
    next.object().SetPose({place, Yaw(180 + yaw)});
    if (pillar) hanger.AddSolid({0.6f, 0, 0.2f}, {0.8f, 4, kFace});
    EXPECT_EQ(hanger.climbing->closestPoint({1, 0}), found ? Ref(next) : nullptr) << what;
  }
}

// Holds `keys` until a move starts, and gives how deep the skin goes into the box from `low` to `high`, at
// its deepest while the move plays: without a move, more than any limit.
float DeepestInDuringMove(Course& course, std::initializer_list<KeyCode> keys, Vec3 low, Vec3 high) {
  course.Hold(keys);
  const bool started = course.Until([&] { return course.parkour->InAction; });
  course.Hold({});
  if (!started) return std::numeric_limits<float>::infinity();
  float deepest = 0;
  course.Until([&] {
    deepest = std::max(deepest, course.SkinDepthIn(low, high));
    return !course.parkour->InAction;
  });
  return deepest;
}

// The root keeps up with the push-off at any rate: a frame behind its pose, the arms that swing back past the
// body would pass through the wall.
TEST(Climbing, ABackJumpPushesOffWithoutReachingIntoTheWall) {
  for (const float fps : {20, 30, 60, 144}) {
    Hanger hanger(true, fps);
    hanger.parkour->StartRoutine(
        hanger.parkour->DoPredictiveBackJump(JumpData{.rootPosition = {0, 0, -3}}, nullptr, 0, false));
    float deepest = 0;
    hanger.Until([&] {
      deepest = std::max(deepest, hanger.SkinDepthIn({-6, 0, kFace}, {6, kHeight, kFace + 3}));
      return !hanger.parkour->InAction;
    });
    EXPECT_LT(deepest, 0.02f) << fps << " fps";
  }
}

TEST(Climbing, AFreeHangNeitherReachesFarUpNorJumpsForward) {
  Hanger hanger(false);
  ASSERT_EQ(hanger.climbing->hangType(), HangType::freeHang);
  AllowClimbingUp(*hanger.ledge, false);
  AddLedge(hanger.root, {-0.3f, kHeight + 0.8f, kFace}, {0.3f, kHeight + 0.8f, kFace});
  EXPECT_FALSE(hanger.Move({W}));
  EXPECT_FALSE(hanger.Move({W, Q}));
  hanger.ledge->tag = "SwingableLedge";
  hanger.parkour->StartRoutine(
      hanger.parkour->DoPredictiveBackJump(JumpData{.rootPosition = {0, 0, 3}}, nullptr, 0, false));
  EXPECT_TRUE(hanger.parkour->InAction);
}

TEST(Climbing, TheVeryFirstCatchPutsTheHandsOnTheirGrips) {
  Course course;
  course.AddWall(0.5f, 0);
  course.Start(kUp * 1.0f);
  course.Move({Space});
  ASSERT_TRUE(course.parkour->IsHanging);
  EXPECT_LT(GripError(course, Bone::LeftHand), 0.01f);
  EXPECT_LT(GripError(course, Bone::RightHand), 0.01f);
}

// The grab is made from wherever the character stands within reach: against the wall as well, where its
// capsule stops it, well short of where the clip was made to start.
TEST(Climbing, AGrabFromTheGroundKeepsTheBodyOutOfTheWall) {
  for (const float fps : {20, 144}) {
    for (const float away : {0.23f, 0.4f, 0.6f, 1.2f}) {
      Course course(fps);
      course.AddFloor();
      course.AddWall(away, kHeight);
      course.Start();
      course.Hold({Space});
      ASSERT_TRUE(course.Until([&] { return course.parkour->InAction; }));
      float deepest = 0;
      course.Until([&] {
        deepest = std::max(deepest, course.SkinDepthIn({-3, -20, away}, {3, kHeight, away + 3}));
        return !course.parkour->InAction;
      });
      EXPECT_TRUE(course.parkour->IsHanging);
      EXPECT_LT(deepest, 0.02f) << away << " m away, " << fps << " fps";
    }
  }
}

// Runs from the origin at a wall whose face is at z = `face`, presses the grab in the frame in which the face
// comes within the scanner's reach, and plays it out into the hang. Gives how deep the skin went into the
// wall from that frame on.
float DeepestInAGrabAtTheEndOfARun(float fps, float face) {
  Course course(fps);
  course.AddFloor();
  course.AddWall(face, kHeight);
  course.Start();
  course.Hold({W});
  const auto scanner = course.body->Get<Kelvo_ThirdPerson::EnvironmentScanner>();
  EXPECT_TRUE(course.Until([&] { return scanner->ObstacleCheck(false).forwardHitFound; }, 6)) << "no face";
  float deepest = course.SkinDepthIn({-3, -20, face}, {3, kHeight, face + 3});
  course.Hold({W, Space});
  course.Until([&] {
    deepest = std::max(deepest, course.SkinDepthIn({-3, -20, face}, {3, kHeight, face + 3}));
    return course.parkour->IsHanging && !course.parkour->InAction;
  });
  return deepest;
}

// Grabbed at the end of a run, at whatever step of the stride: the fade from the run into the grab swings the
// leading hand on, toward the wall.
TEST(Climbing, AGrabAtTheEndOfARunKeepsTheStrideOutOfTheWall) {
  for (const float fps : {20, 144}) {
    for (const float face : {14.0f, 14.3f, 14.6f, 14.9f, 15.2f, 15.5f, 15.9f})
      EXPECT_LT(DeepestInAGrabAtTheEndOfARun(fps, face), 0.02f) << face << " m, " << fps << " fps";
  }
}

// Below about 25 fps a sprint covers more in a frame than lies between the scanner's reach and the stride's
// reach ahead of the body: the frame in which the face comes within reach may end with the leading knee in
// the wall. Faces 2 cm apart meet the stride at each of its phases.
TEST(Climbing, AGrabPressedAsASprintBringsTheFaceWithinReachKeepsTheKneesOutOfTheWall) {
  for (const float fps : {20, 21, 22}) {
    for (float face = 14; face < 14.7f; face += 0.02f) {
      const float deepest = DeepestInAGrabAtTheEndOfARun(fps, face);
      EXPECT_LT(deepest, 0.02f) << deepest << " m in, face at " << face << " m, " << fps << " fps";
    }
  }
}

// Leaps from the end of a block, with nothing but `course` ahead, and plays the move out. Gives how deep the
// skin went meanwhile into the box from `low` to `high`.
float DeepestInOnALeap(Course& course, Vec3 low, Vec3 high) {
  course.AddSolid({-2, -9, -3}, {2, 0, 0.35f});
  course.Start();
  course.Hold({Space});
  EXPECT_TRUE(course.Until([&] { return course.parkour->InAction; })) << "no leap";
  course.Hold({});
  float deepest = 0;
  course.Until([&] {
    deepest = std::max(deepest, course.SkinDepthIn(low, high));
    return !course.parkour->InAction;
  });
  return deepest;
}

// A leap from a block to a ledge higher up arrives at the wall fast: no frame may carry it past its hang, and
// the hands close on the edge however late in a long frame the catch began.
TEST(Climbing, ALeapToAWallCatchesItsLedgeWithoutEnteringTheWall) {
  constexpr float kWall = 2.6f;
  for (const float fps : {20, 23, 30, 60, 144}) {
    for (const float top : {1.8f, 2.0f}) {
      Course course(fps);
      course.AddWall(kWall, top);
      const float deepest = DeepestInOnALeap(course, {-3, -20, kWall}, {3, top, kWall + 3});
      EXPECT_TRUE(course.parkour->IsHanging) << top << " m high, " << fps << " fps";
      EXPECT_LT(deepest, 0.02f) << top << " m high, " << fps << " fps";
    }
  }
}

// A leap to a bar fades from the fall, whose arms are spread to the sides, into the catch: closed any earlier
// than the end of that fade, the hands would close low, through the bar.
TEST(Climbing, ALeapToASwingBarCatchesItWithoutEnteringIt) {
  constexpr float kBar = 2.8f, kTop = 2;
  for (const float fps : {20, 23, 30, 60, 144}) {
    Course course(fps);
    AddSwingBar(course.root, {-1.5f, kTop, kBar}, {1.5f, kTop, kBar}, -9);
    const float deepest =
        DeepestInOnALeap(course, {-1.5f, kTop - 0.09f, kBar - 0.045f}, {1.5f, kTop, kBar + 0.045f});
    EXPECT_EQ(course.climbing->hangType(), HangType::freeHang) << fps << " fps";
    EXPECT_LT(deepest, 0.02f) << fps << " fps";
  }
}

struct BarLane {
  float step, roofAhead;  // Metres.
  RateSet rates;
};

void PrintTo(const BarLane& lane, std::ostream* out) {
  *out << Format("{} m apart, roof {} m on, ", lane.step, lane.roofAhead) << RateSetName(lane.rates);
}

class SwingingAlongBars : public testing::TestWithParam<BarLane> {};

// Along three bars and on to a roof with the jump key held, as the lanes have them: each flight takes over as
// the hands let go of the bar behind, under it, and they reach the next one from above. At every whole rate:
// where in a long frame the catch of the next bar falls decides how long the flight's arms reach on at it.
TEST_P(SwingingAlongBars, KeepsTheHandsOutOfThem) {
  constexpr Vec3 kFirst{0, 2, 2.8f};
  const auto& [step, roofAhead, rates] = GetParam();
  for (const int fps : Rates(rates)) {
    Course course(static_cast<float>(fps));
    std::vector<Vec3> bars;
    for (int i = 0; i < 3; ++i)
      bars.push_back(kFirst + Vec3{0, kSwingBarStep.y, step} * static_cast<float>(i));
    for (const Vec3 bar : bars) AddSwingBar(course.root, bar + kLeft * 1.5f, bar + kRight * 1.5f, -9);
    const Vec3 roof = bars.back() + Vec3{0, -2, roofAhead};
    course.AddSolid({-3, roof.y - 1, roof.z}, {3, roof.y, roof.z + 6});
    course.AddSolid({-2, -9, -3}, {2, 0, 0.35f});
    course.Start();
    course.Hold({Space});
    std::vector<std::pair<Vec3, Vec3>> solids;
    for (const Vec3 bar : bars)
      solids.emplace_back(bar + Vec3{-1.5f, -0.09f, -0.045f}, bar + Vec3{1.5f, 0, 0.045f});
    std::vector<float> deepest(bars.size());
    const bool landed = course.Until(
        [&] {
          const std::vector<float> in = SkinDepthsIn(*course.body, solids);
          for (size_t i = 0; i < bars.size(); ++i) deepest[i] = std::max(deepest[i], in[i]);
          return course.position().z > roof.z && course.free();
        },
        8);
    EXPECT_TRUE(landed) << step << " m apart, roof " << roofAhead << " m on, " << fps << " fps";
    for (size_t i = 0; i < bars.size(); ++i)
      EXPECT_LT(deepest[i], 0.02f) << "bar " << i + 1 << ", " << step << " m apart, roof " << roofAhead
                                   << " m on, " << fps << " fps";
  }
}

// Three lanes, each at every whole rate, in sets.
constexpr int kBarRateSets = 3;

std::vector<BarLane> BarLanes() {
  std::vector<BarLane> lanes;
  for (const auto& [step, roofAhead] : {std::pair{1.9f, 1.2f}, {kSwingBarStep.z, 1.2f}, {1.9f, 2.4f}})
    for (const RateSet rates : RateSets(kBarRateSets)) lanes.push_back({step, roofAhead, rates});
  return lanes;
}

INSTANTIATE_TEST_SUITE_P(Climbing, SwingingAlongBars, testing::ValuesIn(BarLanes()),
                         [](const testing::TestParamInfo<BarLane>& lane) {
                           return Format("Lane{}{}", lane.index / kBarRateSets + 1,
                                         RateSetName(lane.param.rates));
                         });

// A jump ahead from a bar, without a swing: the hand that lets go first goes under the bar before it swings
// ahead, and the one that holds on lets go as the flight takes over, down and back out of the bar's way.
TEST(Climbing, AJumpAheadFromABarLeavesItFromUnderneath) {
  constexpr Vec3 kBar{0, 2, 2.8f};
  for (const float fps : {20, 23, 30, 41, 60, 77, 113, 144}) {
    Course course(fps);
    AddSwingBar(course.root, kBar + kLeft * 1.5f, kBar + kRight * 1.5f, -9);
    const float deepest =
        DeepestInOnALeap(course, kBar + Vec3{-1.5f, -0.09f, -0.045f}, kBar + Vec3{1.5f, 0, 0.045f});
    ASSERT_TRUE(course.parkour->IsHanging) << fps << " fps";
    const JumpData ahead{
        .rootPosition = kBar + Vec3{0, -2, 2.4f}, .hasSpaceToLand = true, .jumpPointFound = true};
    course.parkour->StartRoutine(course.parkour->DoPredictiveBackJump(ahead, nullptr, 0, false));
    float leaving = 0;
    course.Until([&] {
      leaving = std::max(
          leaving, course.SkinDepthIn(kBar + Vec3{-1.5f, -0.09f, -0.045f}, kBar + Vec3{1.5f, 0, 0.045f}));
      return course.position().z > kBar.z + 1;
    });
    EXPECT_TRUE(course.states.contains("predictiveJumpBackFreeHang")) << fps << " fps";
    EXPECT_LT(std::max(deepest, leaving), 0.02f) << fps << " fps";
  }
}

TEST(Climbing, OneLongFrameDoesNotMissTheLedge) {
  Course course;
  course.AddSolid({-2, -9, -3}, {2, 0, 0.35f});
  course.AddWall(2.5f, 2);
  course.Start();
  course.Hold({Space});
  ASSERT_TRUE(course.Until([&] { return course.position().z > 1.1f; }));
  course.Hold({});
  course.world.Step(0.25f);
  course.world.Run(1.5f);
  ASSERT_TRUE(course.parkour->IsHanging);
  EXPECT_LT(GripError(course, Bone::RightHand), 0.01f);
}

// The same key asks locomotion to jump down.
TEST(Climbing, DroppingOnTheMoveEndsOnTheLedge) {
  Course course;
  course.AddWall(0, 0);
  course.Start(kForward * 1.5f, 180);
  course.Hold({W});
  course.world.Run(1);
  course.Hold({W, E});
  course.world.Frames(4);
  course.Move({});
  ASSERT_TRUE(course.parkour->IsHanging);
  EXPECT_LT(Angle(course.body->forward(), kForward), 1);
  EXPECT_LT(GripError(course, Bone::RightHand), 0.01f);
}

struct Deepest {
  float depth = 0;
  std::string bone;
};
std::ostream& operator<<(std::ostream& out, const Deepest& deepest) {
  return out << deepest.bone << " " << deepest.depth << " m deep";
}

// The bone that moves a vertex most.
std::string BoneOf(const SkinnedMeshRenderer& renderer, size_t vertex) {
  const SkinWeights& skin = renderer.mesh->skin[vertex];
  int most = 0;
  for (int i = 1; i < 4; ++i) most = skin.weights[i] > skin.weights[most] ? i : most;
  return renderer.bones[skin.bones[most]]->name;
}

// How deep the character's skin goes into the lips of `ledges`, at its deepest while `course` plays the
// move that has started, and for `after` seconds after it. `eachFrame` runs before each frame's measure.
Deepest DeepestInTheLip(
    Course& course, std::initializer_list<Ref<SceneObject>> ledges, float after = 0,
    const std::function<void()>& eachFrame = [] {}) {
  SkinnedMeshRenderer& skin = *course.body->GetInChildren<SkinnedMeshRenderer>();
  Deepest deepest;
  Mesh posed;
  const auto measure = [&] {
    if (!skin.Bake(posed)) return;
    for (const Ref<SceneObject>& ledge : ledges) {
      const BoxCollider& lip = *ledge->Get<BoxCollider>();
      for (size_t i = 0; i < posed.positions.size(); ++i) {
        const Vec3 world = skin.object().pose().TransformPoint(posed.positions[i]);
        const Vec3 room = lip.size() / 2.0f - Abs(ledge->pose().InverseTransformPoint(world) - lip.center());
        const float depth = std::min({room.x, room.y, room.z});
        if (depth > deepest.depth) deepest = {depth, BoneOf(skin, i)};
      }
    }
  };
  course.Until([&] {
    eachFrame();
    measure();
    return !course.parkour->InAction;
  });
  course.Until([&] {
    eachFrame();
    measure();
    return (after -= Time::delta()) < 0;
  });
  return deepest;
}

// Hands that the clip takes over the edge are not held back on their grips, which would drag them through it.
TEST(Climbing, ClimbingUpOrDownOverTheEdgeKeepsTheBodyOutOfTheLip) {
  for (const bool braced : {true, false}) {
    for (const bool up : {true, false}) {
      Course course;
      course.AddFloor();
      course.AddSolid({-6, braced ? 0 : kHeight - 0.3f, kFace}, {6, kHeight, kFace + 3});
      const Ref<SceneObject> ledge = AddLedge(course.root, {-1.5f, kHeight, kFace}, {1.5f, kHeight, kFace});
      if (up) {
        course.Start();
        course.Move({Space});
        ASSERT_TRUE(course.parkour->IsHanging);
        course.Hold({W});
      } else {
        course.Start({0, kHeight, kFace + 0.3f}, 180);
        course.Hold({E});
      }
      ASSERT_TRUE(course.Until([&] { return course.parkour->InAction; }));
      course.Hold({});
      const Deepest deepest = DeepestInTheLip(course, {ledge});
      EXPECT_LT(deepest.depth, 0.02f)
          << (braced ? "braced, " : "free, ") << (up ? "climbing up" : "dropping down") << ": " << deepest;
      EXPECT_NE(course.parkour->IsHanging, up);
    }
  }
}

// From the side of a house round its corner onto the front, as on the yard's tower: the hands travel round
// the corner, and the body must not face the front before it has come round. The front's lip runs on past
// the corner: the hands rise off the side's lip before they go round, so the arms pass over its end.
TEST(Climbing, AJumpRoundAnOutsideCornerKeepsTheArmsOutOfItAndItsLips) {
  constexpr Vec3 kLow{-4, 0, kFace}, kHigh{0, 4, kFace + 4};
  for (const float fps : {20, 60, 144}) {
    Course course(fps);
    course.AddFloor();
    const Ref<SceneObject> house = AddBarrier(course.root, "Solid", (kLow + kHigh) / 2.0f, kHigh - kLow);
    const Ref<SceneObject> front = AddLedge(course.root, {-3, kHeight, kFace}, {kLedgeDepth, kHeight, kFace});
    const Ref<SceneObject> side = AddLedge(course.root, {0, kHeight, kFace}, {0, kHeight, kHigh.z});
    course.Start({1, 0, kFace + 1.2f}, -90);
    ASSERT_TRUE(course.Move({Space}));
    while (course.hold().z > kFace + 0.5f) ASSERT_TRUE(course.Move({A}));
    course.Hold({A, Space});
    ASSERT_TRUE(course.Until([&] { return course.parkour->InAction; })) << fps << " fps";
    course.Hold({});
    const Deepest deepest = DeepestInTheLip(course, {house, front, side});
    EXPECT_LT(course.hold().z, kFace) << fps << " fps";
    EXPECT_LT(deepest.depth, 0.02f) << fps << " fps: " << deepest;
  }
}

// On the way from hold to hold, and hanging at the next, the hands keep clear of both lips: they leave a
// grip upwards, wait out from the wall until the arm can reach the next one, and come down onto it. A jump
// down lifts them off the lip before it drops.
TEST(Climbing, MovingAlongTheWallKeepsTheBodyOutOfTheLips) {
  const struct {
    const char* what;
    Vec3 next;
    std::initializer_list<KeyCode> keys;
    float watchedAfter;  // Seconds.
    std::initializer_list<float> rates;
  } cases[] = {{"up", kUp * 0.7f, {W}, 1, {60}},
               {"down", kDown * 0.7f, {S}, 1, {60}},
               {"sideways", kZero, {A}, 1, {60}},
               {"jumping up", {0.45f, 1.25f, 0}, {W, D, Space}, 0, {20, 23, 30, 60, 144}},
               {"jumping down", {-0.45f, -1.25f, 0}, {S, Space}, 0, {20, 60, 144}}};
  for (const auto& [what, next, keys, watchedAfter, rates] : cases) {
    for (const float fps : rates) {
      Hanger hanger(true, fps);
      const Vec3 low{-1.5f, kHeight, kFace}, high{1.5f, kHeight, kFace};
      const Ref<SceneObject> other =
          IsZero(next) ? hanger.ledge : AddLedge(hanger.root, low + next, high + next);
      hanger.Hold(keys);
      ASSERT_TRUE(hanger.Until([&] { return hanger.parkour->InAction; })) << what;
      hanger.Hold({});
      const Deepest deepest = DeepestInTheLip(hanger, {hanger.ledge, other}, watchedAfter);
      EXPECT_LT(deepest.depth, 0.02f) << what << " at " << fps << " fps: " << deepest;
      EXPECT_NEAR(hanger.hold().y, kHeight + next.y, 0.01f) << what << " at " << fps << " fps";
    }
  }
}

// A move from a braced hold to a free one blends the hang type on the clip's own time: a frame behind it, at
// a low rate the legs would still be braced on the wall as the body rose past a lip lower down, knees into
// it.
TEST(Climbing, AJumpIntoAFreeHangBlendsTheHangAlikeAtEveryRate) {
  const auto blendOf = [](float fps) {
    Hanger hanger(true, fps);
    AddLedge(hanger.root, {-1.05f, kHeight + 1.25f, kFace}, {1.95f, kHeight + 1.25f, kFace});
    hanger.Hold({W, D, Space});
    EXPECT_TRUE(hanger.Until([&] { return hanger.parkour->InAction; })) << fps << " fps";
    hanger.Hold({});
    std::vector<Vec2> blend;  // The state's normalized time and the hang type after each frame.
    hanger.Until([&] {
      const StateInfo jump = hanger.animator->nextState();
      if (jump.name == "ClimbTree")
        blend.push_back({jump.normalizedTime, hanger.animator->GetFloat("freeHang")});
      return !hanger.parkour->InAction;
    });
    EXPECT_EQ(hanger.climbing->hangType(), HangType::freeHang) << fps << " fps";
    return blend;
  };
  const std::vector<Vec2> fine = blendOf(144);
  for (const float fps : {20, 23, 30, 60}) {
    float worst = 0, at = 0;
    for (const Vec2 frame : blendOf(fps)) {
      const auto after = std::ranges::find_if(fine, [&](Vec2 each) { return each.x >= frame.x; });
      if (after == fine.begin() || after == fine.end()) continue;
      const Vec2 before = *(after - 1);
      const float off =
          std::abs(frame.y - Lerp(before.y, after->y, InverseLerp(before.x, after->x, frame.x)));
      if (off > worst) worst = off, at = frame.x;
    }
    EXPECT_LT(worst, 0.02f) << fps << " fps, at " << at << " of the jump";
  }
}

// A back jump lifts each hand off its grip and back from the lip before it opens it. Braced, the hang no
// longer holds the hands to their grips meanwhile; free, the hand that holds on lets go before the flight
// takes over, since the fade into the flight's pose would swing it while it still held on. Free and to a
// side, the flight carries the body along the wall and turns it, swinging that hand toward the wall: the
// take-off stops holding it on its grip as soon as the clip lifts it off, and the clip takes it well back
// from the lip.
TEST(Climbing, ABackJumpLetsGoOfTheLipWithoutReachingIntoIt) {
  constexpr Vec3 kBackRight{0.1f, 0, -3}, kBackLeft{-0.1f, 0, -3};
  const struct {
    bool braced;
    Vec3 to;
  } cases[] = {{true, kBackRight},  {true, kBackLeft},       {true, {-3, 0, -1}},
               {false, kBackRight}, {false, kBackLeft},      {false, {-3, 0, -1}},
               {false, {3, 0, -1}}, {false, {-1.5f, 0, -1}}, {false, {2, 0, -1}}};
  for (const auto& [braced, to] : cases) {
    for (const float fps : {20, 23, 60, 144}) {
      Hanger hanger(braced, fps);
      hanger.parkour->StartRoutine(
          hanger.parkour->DoPredictiveBackJump(JumpData{.rootPosition = to}, nullptr, 0, false));
      const Deepest deepest = DeepestInTheLip(hanger, {hanger.ledge});
      EXPECT_LT(deepest.depth, 0.02f) << (braced ? "braced, to (" : "free, to (") << to.x << ", " << to.z
                                      << ") at " << fps << " fps: " << deepest;
    }
  }
}

// Let go of a free hang, and caught by one hand on the lip below as it falls past: the other hand swings up
// out from the lip, clear of it, before the hang holds it to its grip. At some rates the catch starts late in
// the fall, with the catching hand beside its grip and level with the lip: it goes out and up, not across.
TEST(Climbing, CatchingALipOneHandedKeepsTheOtherHandOutOfIt) {
  constexpr float kAbove = 3.4f;  // The hang that the body falls from, over the lip that catches it.
  for (const float fps : {20, 30, 41, 60, 77, 144}) {
    Course course(fps);
    course.AddFloor();
    for (const float top : {kHeight, kHeight + kAbove})
      course.AddSolid({-6, top - 0.3f, kFace}, {6, top, kFace + 3});
    const Ref<SceneObject> lip = AddLedge(course.root, {-1.5f, kHeight, kFace}, {1.5f, kHeight, kFace});
    AddLedge(course.root, {-1.5f, kHeight + kAbove, kFace}, {1.5f, kHeight + kAbove, kFace});
    course.Start({0, kHeight + kAbove, kFace + 0.3f}, 180);
    course.Move({E});
    ASSERT_TRUE(course.parkour->IsHanging) << fps;
    course.Hold({E});
    ASSERT_TRUE(course.Until([&] { return course.animator->IsInState("FallIdle"); })) << fps;
    course.Hold({Space});
    ASSERT_TRUE(course.Until([&] { return course.parkour->IsHanging; })) << fps << " fps: no catch";
    course.Hold({});
    EXPECT_EQ(course.animator->nextState().name, "PredictiveToFreehangOneHanded") << fps;
    const Deepest deepest = DeepestInTheLip(course, {lip}, 0.5f);
    EXPECT_LT(deepest.depth, 0.02f) << fps << " fps: " << deepest;
    EXPECT_NEAR(course.hold().y, kHeight, 0.01f) << fps;
  }
}

// A lip lower down the wall stands out of it: the braced feet find their hold on its face, not in it.
TEST(Climbing, BracedFeetStayOutOfALipBelow) {
  for (const float below : {1.2f, 1.25f, 1.3f, 1.4f}) {
    Course course;
    course.AddFloor();
    course.AddSolid({-6, 0, kFace}, {6, kHeight, kFace + 3});
    AddLedge(course.root, {-1.5f, kHeight, kFace}, {1.5f, kHeight, kFace});
    const Vec3 low{-1.5f, kHeight - below, kFace}, high{1.5f, kHeight - below, kFace};
    const Ref<SceneObject> lower = AddLedge(course.root, low, high);
    course.Start();
    course.Move({Space});
    ASSERT_TRUE(course.parkour->IsHanging);
    const Deepest deepest = DeepestInTheLip(course, {lower}, 1);
    EXPECT_LT(deepest.depth, 0.02f) << below << " m below: " << deepest;
  }
}

// The hang is over as soon as the body springs up the wall, but the clip still has the feet on it for a
// while: they leave the face of a lip below from where they stood, not from the wall behind it. Then the
// knees come up only once the hips are over the lip that the hands let go of.
TEST(Climbing, SpringingUpKeepsTheLegsOutOfTheLips) {
  for (const float fps : {20.0f, 60.0f, 144.0f}) {
    Course course(fps);
    course.AddFloor();
    course.AddSolid({-6, 0, kFace}, {6, kHeight + 2, kFace + 3});
    const Ref<SceneObject> held = AddLedge(course.root, {-1.5f, kHeight, kFace}, {1.5f, kHeight, kFace});
    const Vec3 low{-1.5f, kHeight - 1.25f, kFace}, high{1.5f, kHeight - 1.25f, kFace};
    const Ref<SceneObject> lower = AddLedge(course.root, low, high);
    course.Start();
    course.Move({Space});
    ASSERT_TRUE(course.parkour->IsHanging);
    course.Hold({W, Space});
    ASSERT_TRUE(course.Until([&] { return course.parkour->InAction; }));
    course.Hold({});
    EXPECT_FALSE(course.parkour->IsHanging);
    const Deepest deepest = DeepestInTheLip(course, {lower, held});
    EXPECT_LT(deepest.depth, 0.02f) << fps << " fps: " << deepest;
  }
}

// Shimmying off the end of a wall into a free hang under a balcony, and back: the trailing foot is still in
// front of the wall while the legs swing between standing on it and hanging free.
TEST(Climbing, ShimmyingPastTheEndOfAWallKeepsTheToesOutOfIt) {
  constexpr Vec3 kWallLow{-6, 0, kFace}, kWallHigh{0, kHeight, kFace + 3};
  const struct {
    KeyCode key;
    HangType reached;
  } cases[] = {{D, HangType::freeHang}, {A, HangType::bracedHang}};
  for (const float fps : {20.0f, 60.0f, 144.0f}) {
    Course course(fps);
    course.AddFloor();
    course.AddSolid(kWallLow, kWallHigh);
    course.AddSolid({0, kHeight - 0.3f, kFace}, {3, kHeight, kFace + 3});
    AddLedge(course.root, {-3, kHeight, kFace}, {0, kHeight, kFace});
    AddLedge(course.root, {0, kHeight, kFace}, {3, kHeight, kFace});
    course.Start({-0.3f, 0, 0});
    course.Move({Space});
    ASSERT_TRUE(course.parkour->IsHanging);
    for (const auto& [key, reached] : cases) {
      const float deepest = DeepestInDuringMove(course, {key}, kWallLow, kWallHigh);
      EXPECT_LT(deepest, 0.02f) << (key == D ? "off the wall" : "back onto it") << " at " << fps << " fps";
      EXPECT_EQ(course.climbing->hangType(), reached) << fps << " fps";
    }
  }
}

TEST(Climbing, MadeUpPointsShareOneObject) {
  Hanger hanger;
  const Ref<ClimbPoint> first = hanger.climbing->ClosestVirPoint({1, 1});
  ASSERT_TRUE(first);
  EXPECT_NEAR(first->position().y, kHeight, 0.01f);
  EXPECT_GT(first->position().x, 0.5f);
  EXPECT_EQ(hanger.climbing->ClosestVirPoint({-1, 1}), first);
  EXPECT_LT(first->position().x, -0.5f);
}

TEST(Climbing, TheViewFollowsRoundAClimbDownUnlessThePlayerLooksAbout) {
  for (const bool looks : {false, true}) {
    Course course;
    course.AddWall(0, 0);
    course.Start(kForward * 0.3f, 180);
    course.Hold({E});
    course.world.Run(0.2f);
    if (looks) InputFeed::MouseBy({1, 0});
    course.Move({});
    ASSERT_TRUE(course.parkour->IsHanging);
    const Vec3 eye = Camera::Main()->position();
    EXPECT_EQ(Physics::Linecast(eye, course.animator->bone(Bone::Chest)->position()).found, looks);
  }
}

TEST(Climbing, TheAutoMatcherCarriesTheBodyOnlyWithinItsWindow) {
  Course course;
  course.AddFloor();
  course.Start(kRight);
  TargetMatchParams match{.startTime = 0.2f, .endTime = 0.6f, .endPos = {1, 2, 0}};
  const struct {
    float time, height;
    bool rootMotion;
  } steps[] = {{0.2f, 0, true}, {0.4f, 1.32f, false}, {0.6f, 2, false}, {0.7f, 2, true}};
  for (const auto& [time, height, rootMotion] : steps) {
    course.climbing->autoMatcher(match, time);
    EXPECT_TRUE(Near(course.position(), {1, height, 0}, 0.02f)) << time;
    EXPECT_EQ(course.body->Get<ICharacter>()->UseRootMotion, rootMotion) << time;
  }
  EXPECT_NEAR(ClimbController::GetDistPointToLine(kOne, kUp * 7.0f, {4, 9, 5}), 5, 1e-4f);
}

// A jump up the wall from a braced hang falls back onto the lip above: the hands come down onto it from over
// its top, not through its corner, and the legs come up the wall past the lip that was let go, not through
// it, however many frames the catch takes to start after the spring.
TEST(Climbing, CatchingTheLipAfterAJumpUpTheWallKeepsTheBodyOutOfBothLips) {
  constexpr float kRoof = kHeight + 1.5f;
  for (const float fps : {20.0f, 23.0f, 30.0f, 41.0f, 60.0f, 144.0f}) {
    Course course(fps);
    course.AddFloor();
    course.AddSolid({-6, 0, kFace}, {6, kRoof, kFace + 3});
    const Ref<SceneObject> below = AddLedge(course.root, {-1.5f, kHeight, kFace}, {1.5f, kHeight, kFace});
    const Ref<SceneObject> roof = AddLedge(course.root, {-1.5f, kRoof, kFace}, {1.5f, kRoof, kFace});
    course.Start();
    course.climbing->pressInputToClimb = true;
    course.Move({Space});
    ASSERT_TRUE(course.parkour->IsHanging) << fps;
    course.Hold({W, Space});
    ASSERT_TRUE(course.Until([&] { return course.animator->IsInState("Bracedhang Try Jump Up"); })) << fps;
    constexpr float kFallAndCatch = 1.2f;  // Seconds after the spring, and half a second into the hang.
    const Deepest deepest = DeepestInTheLip(course, {roof, below}, kFallAndCatch, [&] {
      if (course.parkour->IsHanging) course.Hold({});
    });
    ASSERT_TRUE(course.parkour->IsHanging && !course.parkour->InAction) << fps << " fps: no catch";
    EXPECT_LT(deepest.depth, 0.02f) << fps << " fps: " << deepest;
    EXPECT_NEAR(course.hold().y, kRoof, 0.01f) << fps;
  }
}

}  // namespace
