/*
 * Checks what the environment scanner reports about boxes set round the character: obstacles
 * ahead, ledges to climb or drop to, and landing points for a jump. A test places solids with
 * their faces at known distances and compares the returned record with those numbers. The last two
 * tests cover how the layer masks are settled on enabling and how much debug line is drawn.
 */
#include "engine/render/debug_lines.h"
#include "playground.h"

namespace {

TEST(Scanner, TellsObstaclesApartByDepthAndHeadroom) {
  const struct {
    const char* what;
    float height, depth, ceiling;
    // goesOn is compared with hasSpaceToVault: of the rows whose top is found, it is false for the
    // 0.3 m deep hurdle alone.
    bool top, farEdge, goesOn, room;
  } cases[] = {{"hurdle", 1, 0.3f, 0, true, true, false, true},
               {"box", 1, 1.2f, 0, true, true, true, true},
               {"terrace", 1, 5, 0, true, false, true, true},
               {"shelf", 1, 1.2f, 2, true, false, true, false},
               {"tower", 9, 2, 0, false, false, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Playground world;
    world.Solid({-2, 0, 0.5f}, {2, c.height, 0.5f + c.depth});
    // A ceiling of 0 means none. The shelf has the box's size, but the slab leaves 1 m above its
    // top, which turns off both the room and the far edge.
    if (c.ceiling > 0) world.Solid({-2, c.ceiling, -2}, {2, c.ceiling + 0.05f, 3});
    const ObstacleHitData found = world.scanner->ObstacleCheck();
    EXPECT_NEAR(found.forwardHit.point.z, 0.5f, 0.01f);
    EXPECT_EQ(found.heightHitFound, c.top);
    EXPECT_EQ(found.ledgeHitFound, c.farEdge);
    EXPECT_EQ(found.hasSpaceToVault, c.goesOn);
    EXPECT_EQ(found.hasSpace, c.room);
    EXPECT_EQ(found.heightHit.found, c.top);
    EXPECT_NEAR(found.heightHit.point.y, c.top ? c.height : 0, 0.01f);  // a miss leaves the empty record
    EXPECT_FALSE(world.scanner->ObstacleCheck(false).heightHitFound);
  }
}

TEST(Scanner, FindsLedgesBelowAndAbove) {
  Playground world(0.3f);
  LedgeData edge;
  EXPECT_TRUE(world.scanner->LedgeCheck(kZero, edge));
  EXPECT_NEAR(edge.distance, 0.3f, 0.01f);
  ClimbLedgeData ledge;
  EXPECT_FALSE(world.scanner->DropLedgeCheck(kForward, ledge)) << "a plain edge is no ledge";

  const SceneObject& lip = world.Solid({-1, -0.2f, 0.2f}, {1, 0, 0.4f}, content::kLedgeLayer);
  // Its middle is at (2.4 + 2.6) / 2 = 2.5 m, the height expected of the climb hit below.
  const SceneObject& high = world.Solid({-1, 2.4f, 0.5f}, {1, 2.6f, 0.7f}, content::kLedgeLayer);
  EXPECT_TRUE(world.scanner->DropLedgeCheck(kLeft, ledge));
  EXPECT_EQ(ledge.ledgeHit.object.get(), &lip);
  EXPECT_EQ(world.scanner->ClimbLedgeCheck(kZero).get(), &high);
  EXPECT_TRUE(world.scanner->ClimbLedgeCheck(kForward, ledge));
  EXPECT_NEAR(ledge.ledgeHit.point.y, 2.5f, 0.01f);
}

TEST(JumpSearch, PicksTheHighestLandingThatItCanReach) {
  Playground world(1);
  const auto search = [&] { return world.scanner->FindPointToJump(kZero, 7, 1.2f, true); };
  JumpData jump = search();
  EXPECT_TRUE(jump.hasLedge && !jump.jumpPointFound);
  EXPECT_NEAR(jump.pointBeforeledge.z, 1, 0.3f);

  world.Solid({-3, -3, 2}, {3, -2, 20});
  EXPECT_NEAR(search().rootPosition.y, -2, 0.01f);

  // The block's top is level with the floor, so the search must now prefer it to the ground 2 m
  // lower, which it settled for above.
  world.Solid({-3, -2, 3}, {3, 0, 6});
  jump = search();
  EXPECT_TRUE(jump.jumpPointFound && jump.hasSpaceToLand && !jump.isClimbable);
  EXPECT_TRUE(Near(jump.rootPosition, {0, 0, 3.9f}, 0.45f));
  world.scanner->jumpToTheClosestLedge = true;
  EXPECT_TRUE(Near(search().rootPosition, {0, 0, 3.2f}, 0.15f)) << "moved in from the edge";

  // Stands in the gap between the floor's end at z = 1 and the block at z = 3.
  world.Solid({-3, 1.6f, 2}, {3, 5, 2.2f}, content::kLedgeLayer);
  jump = search();
  EXPECT_TRUE(jump.isClimbable);
  EXPECT_NEAR(jump.rootPosition.y, -2, 0.01f) << "the body would not pass under it on the way up";
}

TEST(JumpSearch, FindsNothingOnAPlainOrAtAWall) {
  Playground world;
  EXPECT_FALSE(world.scanner->FindPointToJump(kForward, 4.5f, 1, false).jumpPointFound);
  EXPECT_FALSE(world.scanner->FindPointToJump(kForward, 0, 1, false).jumpPointFound);
  // With a wall 0.25 m ahead there is no edge to jump from, and the point before the ledge stays
  // where the body is.
  world.Solid({-3, 0, 0.25f}, {3, 5, 1});
  const JumpData jump = world.scanner->FindPointToJump(kForward, 7, 1.2f, true);
  EXPECT_FALSE(jump.jumpPointFound || jump.hasLedge);
  EXPECT_TRUE(Near(jump.pointBeforeledge, world.body->position()));
}

TEST(Scanner, KeepsALedgeMasksOtherLayersOnlyIfItHadLedges) {
  Playground world;
  const LayerMask ledges = LayerBit(content::kLedgeLayer);
  for (const auto& [given, kept] : {std::pair<LayerMask, LayerMask>{1, ledges}, {ledges | 1, ledges | 1}}) {
    // The masks are settled as the scanner is enabled, so they are set while it is off. A ledge
    // mask without the ledge layer is replaced by that layer alone, while the obstacle mask keeps
    // what it had and gains it.
    world.scanner->SetEnabled(false);
    world.scanner->LedgeLayer = world.scanner->ObstacleLayer = given;
    world.scanner->SetEnabled(true);
    EXPECT_EQ(world.scanner->LedgeLayer, kept);
    EXPECT_EQ(world.scanner->ObstacleLayer, ledges | 1);
  }
}

TEST(Scanner, DrawsABoxsEdgesAndACrossOnEachCandidate) {
  Playground world;
  Shared<DebugLines>().shown = true;
  world.scanner->lastDetectedPoints = {kZero, kOne};
  world.scanner->ShowParabola({kUp}, kForward);
  EnvironmentScanner::DrawBounds({kOne, {1, 2, 3}});
  float total = 0;
  for (const DebugLines::Line& line : Shared<DebugLines>().lines) total += Distance(line.from, line.to);
  // Two crosses of three 0.2 m strokes make 1.2 m, and a box of half sizes 1, 2 and 3 has four
  // edges each of 2, 4 and 6 m, 48 m together. The parabola of a single point adds nothing.
  EXPECT_NEAR(total, 2 * 3 * 0.2f + 4 * (2 + 4 + 6), 0.01f);
}

}  // namespace
