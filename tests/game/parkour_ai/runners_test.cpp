#include <map>

#include "content/scenes/yard/runner_course.h"
#include "field.h"
#include "support/skin_depth.h"

namespace runner_tests {
namespace {

TEST(Runner, CrossesAJumpLinkByItsLengthAndRise) {
  const struct {
    const char* what;
    float length, rise;
    bool hasActions;
    const char* move;
  } cases[] = {{"up a box", 1.2f, 1, true, "VaultOn"},
               {"up a box, with no moves", 1.2f, 1, false, "Predictive JumpM"},
               {"far and up", 3, 1, true, "Predictive JumpM"},
               {"too high", 1.2f, 3, true, nullptr}};
  for (const auto& c : cases) {
    Field field([&](Field& f) {
      f.Solid({-3, 0, 5}, {3, c.rise, 12});
      AddJumpLink(*f.level, {0, 0, 5.5f - c.length}, {0, c.rise, 5.5f});
      if (!c.hasActions) f.runner->Get<ParkourAI>()->parkourActions.clear();
    });
    field.SendTo({0, c.rise, 9});
    EXPECT_EQ(field.Reaches({0, c.rise, 9}, 5), c.move != nullptr) << c.what;
    EXPECT_TRUE(c.move ? field.states.contains(c.move) : field.states.size() == 1) << c.what;
  }
}

// A stride made for level ground would put the leading toes into the ramp.
TEST(Runner, KeepsItsFeetOutOfARamp) {
  constexpr float kFoot = 2, kTop = 8, kRise = 3;
  Field field([&](Field& f) {
    AddRamp(*f.level, "Ramp", {0, kRise / 2, (kFoot + kTop) / 2}, {4, kRise, kTop - kFoot}, kWhite);
    f.Solid({-3, 0, kTop}, {3, kRise, 14});
  });
  field.SendTo({0, kRise, 11});
  float deepest = 0;
  ASSERT_TRUE(field.RunUntil(
      [&] {
        for (const Bone toes : {Bone::LeftToes, Bone::RightToes}) {
          const Vec3 tip =
              field.runner->Get<Animator>()->bone(toes)->TransformPoint({0, -0.025f, kToeLength});
          if (tip.z > kFoot && tip.z < kTop)
            deepest = std::max(deepest, (tip.z - kFoot) * kRise / (kTop - kFoot) - tip.y);
        }
        return field.runner->position().z > 10;
      },
      10));
  EXPECT_LT(deepest, 0.02f);
}

// A link may end well past the edge of the top it leads onto; the hands still meet the edge, so the legs
// never pass through the face below it.
TEST(Runner, KeepsItsBodyOutOfTheBlockThatALinkLeadsOnto) {
  constexpr float kFace = 5;
  const struct {
    float rise, past;
    const char* move;
  } cases[] = {{1, 1, "VaultOn"},
               {1.5f, 0.5f, "ClimbBlock"},
               {1.5f, 1.2f, "ClimbBlock"},
               {2, 0.5f, "ClimbWall"},
               {2, 1.2f, "ClimbWall"}};
  for (const auto& [rise, past, move] : cases) {
    Field field([&](Field& f) {
      f.Solid({-3, 0, kFace}, {3, rise, 12});
      AddJumpLink(*f.level, {0, 0, kFace - 0.5f}, {0, rise, kFace + past});
    });
    field.SendTo({0, rise, 9});
    float deepest = 0;
    std::string where;
    const Animator& animator = *field.runner->Get<Animator>();
    ASSERT_TRUE(field.RunUntil(
        [&] {
          field.states.emplace(animator.nextState().name);
          for (int bone = 0; bone < kBoneCount; ++bone) {
            const Vec3 at = animator.bone(Bone(bone))->position();
            const float depth = std::min(at.z - kFace, rise - at.y);
            if (depth > deepest) where = animator.currentState().name;
            deepest = std::max(deepest, depth);
          }
          return Distance(field.runner->position(), {0, rise, 9}) < 0.5f;
        },
        8))
        << rise << " m up, " << past << " m past the edge";
    EXPECT_TRUE(field.states.contains(move)) << move;
    EXPECT_LT(deepest, 0.02f) << rise << " m up, link ending " << past << " m past the edge, in " << where;
  }
}

// Let go at the foot of the wall, it lands facing it and turns round there to walk away.
TEST(Runner, KeepsItsArmsOutOfTheWallThatItComesDown) {
  constexpr Vec3 kLow{-3, 0, 5}, kHigh{3, 4, 12};
  for (const float fps : {20, 60, 144}) {
    Field field(
        [&](Field& f) {
          f.Solid(kLow, kHigh);
          SceneObject& top = AddLedge(*f.level, {-1, kHigh.y, kLow.z}, {1, kHigh.y, kLow.z});
          SceneObject& low = AddLedge(*f.level, {-1, 2.6f, kLow.z}, {1, 2.6f, kLow.z});
          AddClimbLink(*f.level, {0, kHigh.y, kLow.z + kLinkClearance}, {0, 0, kLow.z - 0.9f}, top, low);
        },
        {0, kHigh.y, 8}, fps);
    field.SendTo({0, 0, -4});
    float deepest = 0;
    ASSERT_TRUE(field.RunUntil(
        [&] {
          field.states.emplace(field.runner->Get<Animator>()->nextState().name);
          if (field.states.contains("JumpFromHang"))
            deepest = std::max(deepest, SkinDepthIn(field.runner->object(), kLow, kHigh));
          return field.runner->position().z < 2;
        },
        20))
        << fps << " fps";
    EXPECT_LT(deepest, 0.02f) << fps << " fps";
  }
}

// Down from a roof into a hang on its lip, from where the link leaves it off: the legs go over the lip, not
// through it. Then it lets go, and falls past the lip without reaching into it: its root is held over the
// ground below the hang, not carried off the wall by the let-go.
TEST(Runner, KeepsOutOfTheLipThatItDropsOverAndLetsGoOf) {
  constexpr float kFace = 5, kTop = 2.6f;
  for (const float fps : {20, 41, 60, 144}) {
    Field field(
        [&](Field& f) {
          f.Solid({-3, 0, kFace}, {3, kTop, 12});
          SceneObject& ledge = AddLedge(*f.level, {-1, kTop, kFace}, {1, kTop, kFace});
          AddClimbLink(*f.level, {0, kTop, kFace + kLinkClearance}, {0, 0, kFace - 0.9f}, ledge, ledge);
        },
        {0, kTop, 8}, fps);
    field.SendTo({0, 0, -4});
    std::map<std::string, float, std::less<>> deepest;
    const Vec3 lipLow{-1, kTop - kLipThickness, kFace - kLedgeDepth}, lipHigh{1, kTop, kFace};
    ASSERT_TRUE(field.RunUntil(
        [&] {
          const std::string_view state = field.runner->Get<Animator>()->nextState().name;
          field.states.emplace(state);
          if (state == "DropToHang" || state == "JumpFromHang") {
            float& inMove = deepest[std::string(state)];
            inMove = std::max(inMove, SkinDepthIn(field.runner->object(), lipLow, lipHigh));
          }
          return field.states.contains("JumpFromHang") && state != "JumpFromHang";
        },
        20))
        << fps << " fps";
    for (const char* move : {"DropToHang", "JumpFromHang"}) {
      ASSERT_TRUE(deepest.contains(move)) << move << " at " << fps << " fps";
      EXPECT_LT(deepest[move], 0.02f) << move << " at " << fps << " fps";
    }
  }
}

// Up a face whose lips are staggered, as the yard's tower is: from a hang on one lip the runner jumps up to
// the next, which brings its braced feet level with the first lip, just past its end. The foothold probe is
// a ray, which passes beside that end while the foot, wider than a ray, is half over it.
TEST(Runner, KeepsItsFeetOutOfTheEndOfALipBelow) {
  constexpr float kFace = 5;
  constexpr Vec3 kLipLow{0, 3.3f - kLipThickness, kFace - kLedgeDepth}, kLipHigh{1.2f, 3.3f, kFace};
  for (const float fps : {20, 23, 60, 113, 144}) {
    Field field(
        [&](Field& f) {
          f.Solid({-0.6f, 0, kFace}, {7, 6, 9});
          const auto onFace = [&](float left, float right, float y) {
            AddLedge(*f.level, {left, y, kFace}, {right, y, kFace});
          };
          onFace(0, 3, 2.6f);
          onFace(0, kLipHigh.x, kLipHigh.y);
          onFace(1.05f, 2.25f, 4.55f);
          onFace(0, 3, 6);
          AddClimbLink(*f.level, {0.9f, 0, kFace - 0.75f}, {1.5f, 6, kFace + kLinkClearance});
        },
        {0.9f, 0, -3}, fps);
    field.Chase({1.5f, 6, 8});
    float deepest = 0;
    ASSERT_TRUE(field.RunUntil(
        [&] {
          field.states.emplace(field.runner->Get<Animator>()->nextState().name);
          deepest = std::max(deepest, SkinDepthIn(field.runner->object(), kLipLow, kLipHigh));
          return field.runner->position().y > 5.9f;
        },
        30))
        << fps << " fps";
    EXPECT_TRUE(field.states.contains("ClimbTree")) << fps << " fps";
    EXPECT_LT(deepest, 0.02f) << fps << " fps";
  }
}

TEST(Runner, JumpsAtThePlayerButNeverOntoHim) {
  Field field(
      [](Field& f) {
        f.Solid({-3, 0, -3}, {3, 1.5f, 3});
        AddDropLink(*f.level, {0, 1.5f, 2.4f}, {0, 0, 4});
      },
      kUp * 1.5f);
  field.Chase({0, 0, 5});
  field.Run(3);
  EXPECT_NEAR(field.runner->position().y, 1.5f, 0.01f);

  field.Chase({8, 0, 11});
  ASSERT_TRUE(field.RunUntil([&] { return field.runner->position().y < 0.01f; }, 3));
  EXPECT_GT(field.runner->position().x, 1.5f);
}

// A jump aimed at the player would land on him, on a top as narrow as his own line, so it lands at the link.
TEST(Runner, JumpsOntoANarrowTopBesideThePlayer) {
  constexpr float kTop = 3, kFar = 6.2f;
  Field field(
      [](Field& f) {
        f.Solid({-3, 0, -3}, {3, kTop, 3});
        f.Solid({-2, 0, kFar - 0.19f}, {2, kTop, kFar + 0.19f});
        AddGapLink(*f.level, {0, kTop, 2.4f}, {0, kTop, kFar});
        AddRunnerGround(*f.level, {-12, -1, -12}, {12, 9, 22}).narrowestTop = 0.3f;
      },
      kUp * kTop);
  const Vec3 player{-1.4f, kTop, kFar};
  field.Chase(player);
  const auto caughtUp = [&] {
    return Distance(field.runner->position(), player) < 1.5f &&
           std::abs(field.runner->position().y - kTop) < 0.2f;
  };
  EXPECT_TRUE(field.RunUntil(caughtUp, 8));
}

TEST(Runner, SaysWhatIsMissingAndWaitsAtLinksItCannotCross) {
  const struct {
    std::function<void(Field&)> link;
    const char* says;  // nullptr: a plain manual link is no climb, so the runner has nothing to say
  } cases[] = {{[](Field& f) {
                  AddClimbLink(*f.level, {0, 0, 4}, {0, 6, 6});
                },
                "Runner: Ledge not detected"},
               {[](Field& f) {
                  AddClimbLink(*f.level, {0, 0, 4}, {0, 6, 6},
                               AddLedge(*f.level, {-1, 2.6f, 5}, {1, 2.6f, 5}),
                               AddLedge(*f.level, {-1, 6, 5}, {1, 6, 5}));
                },
                "Runner: Path not detected"},
               {[](Field& f) {
                  AddGapLink(*f.level, {0, 0, 4}, {0, 6, 6}).kind = LinkKind::Manual;
                },
                nullptr}};
  for (const auto& c : cases) {
    Field field([&](Field& f) {
      f.Solid({-3, 0, 5}, {3, 6, 12});
      c.link(f);
    });
    field.runner->followType = FollowType::FollowTarget;
    field.Run(0.2f);  // Five of the game's physics steps: it says so at each.
    EXPECT_GT(field.CountLogged("Target not assigned"), 2);
    field.SendTo({0, 6, 9});
    field.Run(3);
    const int said = c.says ? field.CountLogged(c.says) : 0;
    if (c.says) {
      EXPECT_GT(said, 0) << c.says;
    }
    EXPECT_EQ(field.CountLogged("not detected"), said) << (c.says ? c.says : "a manual link");
    EXPECT_TRUE(Near(field.runner->position(), {0, 0, 4}, 0.4f));
  }
}

TEST(Runner, TurnsBackOnAWallWhenThePlayerComesDown) {
  Field field([](Field& f) {
    f.Solid({-3, 0, 5}, {3, 5, 12});
    for (const float y : {2.6f, 3.8f, 5.0f}) AddLedge(*f.level, {-1, y, 5}, {1, y, 5});
    AddClimbLink(*f.level, {0, 0, 4.2f}, {0, 5, 5.6f});
  });
  field.Chase({0, 5, 9});
  ASSERT_TRUE(field.RunUntil([&] { return field.runner->position().y > 1.5f; }, 6));
  field.Chase({0, 0, -4});
  EXPECT_TRUE(field.Reaches({0, 0, -4}));
  for (const auto& point : FindAll<ClimbPoint>()) EXPECT_FALSE(point->hasOwner);
}

// A player on the lower of two floors 3.4 m apart stands on that one, though 2 m above him the upper is
// nearer, and the way to the upper does not lead up the ledge.
TEST(Runner, ClimbsToAPlayerOnAFloorUnderAnother) {
  Field field([](Field& f) {
    f.Solid({-3, 0, 5}, {3, 2.6f, 12});
    f.Solid({-3, 5.7f, 5}, {3, 6, 12});
    AddLedge(*f.level, {-1, 2.6f, 5}, {1, 2.6f, 5});
    AddClimbLink(*f.level, {0, 0, 4.2f}, {0, 2.6f, 5.6f});
    AddGapLink(*f.level, {5, 0, 9}, {2.4f, 6, 9});
  });
  field.Chase({0, 2.6f, 9});
  EXPECT_TRUE(field.Reaches({0, 2.6f, 9}));
  EXPECT_TRUE(field.states.contains("BracedHangClimb"));
}

TEST(Runner, SwingsOverTheSameBarTwice) {
  Field field(
      [](Field& f) {
        f.Solid({-2, 0, -3}, {2, 3, 3});
        f.Solid({-2, 0, 8}, {2, 3, 16});
        SceneObject& bar = AddSwingBar(*f.level, {-1, 4.9f, 5.6f}, {1, 4.9f, 5.6f}, 0);
        AddClimbLink(*f.level, {0, 3, 2.4f}, {0, 3, 9}, bar, bar);
      },
      kUp * 3.0f);
  for (int crossing = 0; crossing < 2; ++crossing) {
    field.runner->Get<NavMeshAgent>()->Warp(kUp * 3.0f);
    field.Chase({0, 3, 14});
    EXPECT_TRUE(field.Reaches({0, 3, 14})) << crossing;
    EXPECT_TRUE(field.states.contains("Freehang Forward Jump"));
    EXPECT_FALSE(field.runner->Get<ClimbAI>()->currentPoint());
  }
}

// A roof, three bars each 1.9 m on and 0.35 m below the last, and a lower roof beyond, linked as the
// yard's swing lane is: the runner chasing the player there climb jumps from bar to bar.
struct Bars : Field {
  static constexpr Vec3 kFirst{0, 6.3f, 6.8f}, kStep{0, -0.35f, 1.9f};
  static constexpr float kStartTop = 4.3f, kEndTop = 3.6f, kEndFace = 11.8f;
  explicit Bars(float fps)
      : Field(
            [](Field& f) {
              f.Solid({-3, 0, 1}, {3, kStartTop, 4});
              f.Solid({-3, 0, kEndFace}, {3, kEndTop, 18});
              std::vector<SceneObject*> bars;
              for (int i = 0; i < 3; ++i) {
                const Vec3 bar = kFirst + kStep * static_cast<float>(i);
                bars.push_back(&AddSwingBar(*f.level, bar + kLeft * 1.5f, bar + kRight * 1.5f, 0));
              }
              // The link ends on the last bar's near side, as the yard's does.
              const Vec3 takeOff{0, kStartTop, 4 - kLinkClearance};
              SceneObject& last = ClimbAI::GetNearestPoint(*bars.back(), takeOff)->object();
              last.Add<SphereCollider>(0.01f).SetEnabled(false);
              AddClimbLink(*f.level, takeOff, {0, kEndTop, kEndFace + 1.5f}, *bars.front(), last);
            },
            {0, kStartTop, 2}, fps) {
    Chase({0, kEndTop, 15});
  }
  // The root's place at each frame of the first climb jump, by the jump's normalized time.
  std::map<float, Vec3> FirstJump() {
    std::map<float, Vec3> path;
    int jumps = 0;
    bool wasJumping = false;
    RunUntil(
        [&] {
          const StateInfo state = runner->Get<Animator>()->nextState();
          const bool jumping = state.name == std::string_view("ClimbTree");
          jumps += jumping && !wasJumping;
          wasJumping = jumping;
          if (jumping && jumps == 1) path[state.normalizedTime] = runner->position();
          return jumps > 1 || runner->position().z > kEndFace + 1;
        },
        20);
    return path;
  }
};

// The jump's match takes over from the fade into it at one time of the jump, whatever the rate: once it
// started in the first frame after the fade, up to a frame later at some rates, and a match that starts
// late carries the body on under the bar behind the hands, which leave the grip through the bar.
TEST(Runner, JumpsFromBarToBarAlikeAtEveryRate) {
  const std::map<float, Vec3> reference = Bars(144).FirstJump();
  ASSERT_GT(reference.size(), 50u);
  const auto at = [&](float time) {
    const auto after = reference.lower_bound(time);
    if (after == reference.begin() || after == reference.end()) return Vec3{std::nanf("")};
    const auto before = std::prev(after);
    return Lerp(before->second, after->second, InverseLerp(before->first, after->first, time));
  };
  for (int fps = 20; fps <= 30; ++fps) {
    const std::map<float, Vec3> path = Bars(static_cast<float>(fps)).FirstJump();
    ASSERT_FALSE(path.empty()) << fps << " fps";
    float worst = 0, when = 0;
    for (const auto& [time, root] : path) {
      const Vec3 expected = at(time);
      if (std::isnan(expected.x)) continue;
      if (Distance(root, expected) > worst)
        std::tie(worst, when) = std::tuple(Distance(root, expected), time);
    }
    EXPECT_LT(worst, 0.03f) << fps << " fps, at " << when << " of the jump";
  }
}

TEST(Runner, GoesOnFromASwingingLedgeThatItClimbedTo) {
  Field field([](Field& f) {
    f.Solid({-3, 0, 5}, {3, 4, 12});
    AddLedge(*f.level, {-1, 2.6f, 5}, {1, 2.6f, 5});
    AddLedge(*f.level, {-1, 4, 5}, {1, 4, 5}).tag = "SwingableLedge";
    AddClimbLink(*f.level, {0, 0, 4.2f}, {0, 4, 5.6f});
  });
  field.Chase({0, 4, 9});
  EXPECT_TRUE(field.Reaches({0, 4, 9}));
}

TEST(Runner, DropsFromAFreeHangThatCannotJumpAhead) {
  Field field(
      [](Field& f) {
        f.Solid({-3, 3.7f, -3}, {3, 4, 3});
        SceneObject& edge = AddLedge(*f.level, {1, 4, 3}, {-1, 4, 3});
        AddClimbLink(*f.level, {0, 4, 2.4f}, {0, 0, 1}, edge, edge);
      },
      kUp * 4.0f);
  field.SendTo({0, 0, -6});
  EXPECT_TRUE(field.Reaches({0, 0, -6}));
  EXPECT_TRUE(field.states.contains("JumpFromFreeHang"));
  EXPECT_FALSE(field.runner->Get<ClimbAI>()->currentPoint());
}

TEST(Runner, FinishesItsClimbWhenNoPointLeadsToTheHangingPlayer) {
  Ref<SceneObject> playersLedge;
  Field field([&](Field& f) {
    f.Solid({-4, 0, 5}, {4, 2.6f, 12});
    AddLedge(*f.level, {-0.25f, 2.6f, 5}, {0.25f, 2.6f, 5});
    playersLedge = AddLedge(*f.level, {2.25f, 2.6f, 5}, {2.75f, 2.6f, 5});
    AddClimbLink(*f.level, {0, 0, 4.2f}, {0, 2.6f, 5.6f});
  });
  field.Chase({0, 2.6f, 9});
  ASSERT_TRUE(field.RunUntil([&] { return field.runner->Get<ParkourAI>()->IsHanging; }, 6));
  field.runner->player->SetPosition({2.5f, 0, 4.2f});
  field.Frames(5);
  field.runner->player->Get<ClimbMoves>()->ClimbToPoint(playersLedge->GetInChildren<ClimbPoint>());
  EXPECT_TRUE(field.RunUntil([&] { return !field.runner->Get<ParkourAI>()->ControlledByParkour(); }, 6));
  EXPECT_TRUE(field.runner->player->Get<ParkourMoves>()->IsHanging);
}

TEST(Runner, PausesAtItsLastWayPointAndReappearsAtTheFirst) {
  Field field([](Field& f) {
    f.runner->followType = FollowType::FollowWayPoints;
    f.runner->followWayPoints = AddWayPoints(*f.level, {{0, 0, 3}, {5, 0, 3}, {5, 0, 9}});
  });
  ASSERT_TRUE(field.RunUntil([&] { return field.runner->isWaitingAtEnd; }, 8));
  field.Run(1.9f);
  EXPECT_TRUE(Near(field.runner->position(), {5, 0, 9}, 0.5f));
  EXPECT_TRUE(field.Reaches({0, 0, 3}, 0.2f));
  EXPECT_TRUE(field.Reaches({5, 0, 3}, 2));
}

TEST(Runner, JumpsAsFarAlongItsPathAsItCanReach) {
  Field field(
      [](Field& f) {
        f.Solid({-3, 0, -3}, {3, 1.5f, 3});
        AddDropLink(*f.level, {0, 1.5f, 2.4f}, {0, 0, 4});
      },
      kUp * 1.5f);
  EXPECT_NEAR(field.runner->getMaxJumpDistance(1.5f), 3.49f, 0.01f);
  field.SendTo({0, 0, 15});
  ASSERT_TRUE(field.RunUntil([&] { return field.runner->position().y < 0.05f; }, 4));
  EXPECT_NEAR(field.runner->position().z, 2.3f + field.runner->getMaxJumpDistance(3), 0.3f);
}

TEST(Runner, WalksOverAShortLevelLink) {
  Field field([](Field&) {});
  field.runner->followType = FollowType::None;
  field.runner->HandleJumpLink(kZero, {0, 0, 0.8f});
  EXPECT_FALSE(field.runner->Get<NavMeshAgent>()->updatePosition);
  EXPECT_TRUE(field.Reaches({0, 0, 0.8f}, 2));
  EXPECT_EQ(field.states, std::set<std::string>{"Locomotion"});
  EXPECT_TRUE(field.runner->Get<NavMeshAgent>()->updatePosition);
}

TEST(Runner, LapsTheCourseTenTimesOnTheSlowestClock) {
  Field field(
      [](Field& f) {
        f.runner->followType = FollowType::FollowWayPoints;
        f.runner->followWayPoints = AddRunnerCourse(*f.level);
        AddRunnerGround(*f.level, {24, -1, -32}, {94, 9, -10});
      },
      kRunnerCourse.position, 20);
  Time::SetPhysicsStep(0.0334f);
  const auto& stops = field.runner->followWayPoints->object().children();
  for (int lap = 0; lap < 10; ++lap) {
    for (int stop = 1; stop < std::ssize(stops); ++stop) {
      ASSERT_TRUE(field.RunUntil([&] { return field.runner->currentWayPoint == stop + 1; }, 20))
          << "lap " << lap << ", stop " << stop;
      ASSERT_TRUE(Near(field.runner->position(), stops[stop]->position(), 0.6f))
          << "lap " << lap << ", stop " << stop;
    }
  }
}

}  // namespace
}  // namespace runner_tests
