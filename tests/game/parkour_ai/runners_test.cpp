#include <set>

#include "content/art/figure/looks.h"
#include "content/art/layers.h"
#include "content/art/props.h"
#include "content/scenes/catalogue.h"
#include "content/scenes/yard/runner_course.h"
#include "content/templates/character.h"
#include "content/templates/ledges.h"
#include "content/templates/runner.h"
#include "support/test_world.h"

namespace {

using namespace content;
using namespace Kelvo_ParkourAI;

// A runner at the origin, on whatever `build` adds to a floor.
struct Field : TestWorld {
  explicit Field(const std::function<void(Field&)>& build, Vec3 start = kZero, float fps = 60)
      : TestWorld(fps) {
    RegisterContent();
    Wire([&] {
      level = SceneObject::Create("Level");
      Solid({-100, -1, -100}, {100, 0, 100});
      runner = AddRunner("Runner", RunnerLook(0), start);
      runner->player = AddCharacter({-9, 0, -9}).body;
      build(*this);
      if (!Find<NavMeshSurface>()) AddRunnerGround(*level, {-12, -1, -12}, {12, 9, 22});
    });
  }
  void Solid(Vec3 low, Vec3 high) { AddBarrier(*level, "Solid", (low + high) / 2.0f, high - low); }
  bool Reaches(Vec3 place, float seconds = 12) {
    const auto there = [&] {
      states.emplace(runner->Get<Animator>()->nextState().name);
      return Distance(runner->position(), place) < 0.5f && !runner->Get<ParkourAI>()->ControlledByParkour();
    };
    return RunUntil(there, seconds);
  }
  void SendTo(Vec3 place) {
    runner->followType = FollowType::FollowTarget;
    runner->target = SceneObject::Create("Target", place);
  }
  void Chase(Vec3 place) {
    runner->followType = FollowType::FollowPlayer;
    runner->player->SetPosition(place);
  }

  Ref<SceneObject> level;
  Ref<AIController> runner;
  std::set<std::string> states;
};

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

TEST(Runner, SaysWhatIsMissingAndWaitsAtLinksItCannotCross) {
  const struct {
    std::function<void(Field&)> link;
    const char* says;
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
                ""}};
  for (const auto& c : cases) {
    Field field([&](Field& f) {
      f.Solid({-3, 0, 5}, {3, 6, 12});
      c.link(f);
    });
    field.runner->followType = FollowType::FollowTarget;
    field.Run(0.1f);
    EXPECT_GT(field.CountLogged("Target not assigned"), 2);
    field.SendTo({0, 6, 9});
    field.Run(3);
    EXPECT_GT(field.CountLogged(c.says), 0);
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
