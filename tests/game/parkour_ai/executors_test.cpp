/*
 * Starts climbing and obstacle moves directly, without a path or goal, and checks the state they
 * leave behind. A test begins a move, runs the world until InAction drops, then reads the
 * position, the hold's owner flag and whether the agent drives the body again. Moves that start
 * from a hang need the earlier move to have finished first.
 */
#include "field.h"

namespace runner_tests {
namespace {

// A stopped runner, whose executors the test drives itself, and a wall at z = 5 with a ledge along its top.
struct Wall : Field {
  explicit Wall(Vec3 start) : Field(Build, start) { Frames(5); }
  // Static because Field's constructor calls it before Wall's own members exist; the references
  // below are looked up after that, when runner and ledge are in the level.
  static void Build(Field& f) {
    f.Solid({-4, 0, 5}, {4, 2.6f, 12});
    AddLedge(*f.level, {-3, 2.6f, 5}, {3, 2.6f, 5});
  }
  bool FinishesMove() {
    return RunUntil([&] { return !parkour.InAction; }, 5);
  }
  // The flag alone could be set with the body elsewhere, so the right hand must also be within
  // 0.35 m of the point.
  bool Hangs() {
    const Vec3 hand = runner->Get<Animator>()->bone(Bone::RightHand)->position();
    return parkour.IsHanging && climb.currentPoint() &&
           Distance(hand, climb.currentPoint()->position()) < 0.35f;
  }

  ParkourAI& parkour = *runner->Get<ParkourAI>();
  ClimbAI& climb = *runner->Get<ClimbAI>();
  SceneObject& ledge = *level->FindChild("Ledge");
};

TEST(RunnerExecutors, TakeALedgeInEveryWayAndClimbUp) {
  constexpr Vec3 kGrip{0.3f, 2.6f, 5};
  const struct {
    const char* what;
    Vec3 start;
    std::function<void(Wall&)> take;
  } cases[] = {{"from below", {0, 0, 4.2f}, [&](Wall& w) { w.climb.ClimbToLedge(w.ledge, kGrip); }},
               {"by a leap", {0, 0, 2.5f}, [&](Wall& w) { w.climb.ClimbToLedge(w.ledge, kGrip); }},
               {"from above", {0, 2.6f, 5.6f}, [&](Wall& w) { w.climb.DropToLedge(w.ledge, kGrip); }},
               {"while falling", {0, 0, 4.2f}, [&](Wall& w) {
                  // ClimbWhenFalling takes no ledge, so the point to catch has to be set first.
                  w.climb.SetCurrentPoint(ClimbAI::GetNearestPoint(w.ledge, kGrip));
                  w.climb.StartRoutine(w.climb.ClimbWhenFalling());
                }}};
  for (const auto& c : cases) {
    Wall wall(c.start);
    c.take(wall);
    ASSERT_TRUE(wall.FinishesMove() && wall.Hangs()) << c.what;
    const Ref<ClimbPoint> held = wall.climb.currentPoint();
    wall.climb.MountPoint();
    ASSERT_TRUE(wall.FinishesMove()) << c.what;
    EXPECT_NEAR(wall.runner->position().y, 2.6f, 0.05f) << c.what;
    EXPECT_FALSE(held->hasOwner || wall.parkour.IsHanging) << c.what;
    EXPECT_TRUE(wall.runner->Get<NavMeshAgent>()->updatePosition) << c.what;
  }
}

TEST(RunnerExecutors, LeaveAHangOnlyForAPointBeyondReach) {
  Wall wall({0, 0, 4.2f});
  EXPECT_FALSE(wall.climb.ClimbToLedge(wall.runner->object(), kZero)) << "no point there";
  wall.climb.ClimbToLedge(wall.ledge, {0.3f, 2.6f, 5});
  ASSERT_TRUE(wall.FinishesMove());
  const Ref<ClimbPoint> held = wall.climb.currentPoint();
  // The search is made from the held point's own position, at distance zero, so a different result
  // means that the held point is passed over.
  EXPECT_NE(ClimbAI::GetNearestPoint(wall.ledge, held->position()), held);

  // About 1.2 m along from the grip, this starts no move and keeps the hold; x = 2.1 is about 1.8
  // m along, so the runner moves and frees the old point.
  wall.climb.ClimbToLedge(wall.ledge, {1.5f, 2.6f, 5});
  EXPECT_TRUE(!wall.parkour.InAction && wall.climb.currentPoint() == held);
  wall.climb.ClimbToLedge(wall.ledge, {2.1f, 2.6f, 5});
  EXPECT_TRUE(wall.FinishesMove() && wall.Hangs());
  EXPECT_FALSE(held->hasOwner);

  EXPECT_FALSE(wall.climb.RayCastCheck(*held, *wall.climb.currentPoint()));
  // The box stands between the two points, 0.7 to 0.9 m below the ledge, and juts 0.6 m out from
  // the wall; true means blocked.
  wall.Solid({1, 1.7f, 4.4f}, {1.2f, 1.9f, 5});
  EXPECT_TRUE(wall.climb.RayCastCheck(*held, *wall.climb.currentPoint())) << "a pipe at the knees";
}

TEST(RunnerExecutors, PlayOneObstacleActionAtATimeAndGiveTheBodyBack) {
  Field field([](Field& f) { f.Solid({-3, 0, 0.8f}, {3, 1, 5}); });
  field.Frames(5);
  ParkourAI& parkour = *field.runner->Get<ParkourAI>();
  IParkourAICharacter& body = *field.runner->Get<IParkourAICharacter>();
  const ObstacleHitData box{.forwardHitFound = true,
                            .heightHitFound = true,
                            .forwardHit = {.normal = kBack},
                            .heightHit = {.point = {0, 1, 1.25f}, .normal = kUp},
                            .hasSpaceToVault = true,
                            .hasSpace = true};
  // Set beforehand, so that finding it false at the end shows that the action cleared it.
  body.UseRootMotion = true;
  EXPECT_TRUE(parkour.HandleParkourAction(box));
  EXPECT_FALSE(parkour.HandleParkourAction(box));
  ASSERT_TRUE(field.RunUntil([&] { return !parkour.InAction; }, 3));
  EXPECT_NEAR(field.runner->position().y, 1, 0.05f);
  EXPECT_FALSE(body.UseRootMotion);
  EXPECT_TRUE(body.NavMeshAgent()->updatePosition && IsZero(body.MoveDir()));
}

}  // namespace
}  // namespace runner_tests
