/*
 * Checks which route the search over climb points takes, what it returns when the goal is cut off,
 * and how long neighbours are remembered. Holds are placed at chosen distances; a path leaves out
 * its start unless start and goal are the same.
 */
#include "game/parkour_ai/pathfinder.h"

#include "content/art/layers.h"
#include "content/art/props.h"
#include "content/templates/ledges.h"
#include "support/test_world.h"

namespace {

using Kelvo_ParkourAI::Pathfinder;
using Point = Pathfinder::Point;
using Path = Pathfinder::Path;

struct Ledges : testing::Test {
  Ledges() { content::NameLayers(); }
  // A short ledge with one point, on a wall at z = 0.
  static Point Hold(float x, float y) {
    SceneObject& ledge = content::AddLedge(SceneObject::Create("Wall"), {x - 0.25f, y, 0}, {x + 0.25f, y, 0});
    return ledge.GetInChildren<Kelvo_ParkourSystem::ClimbPoint>();
  }
  TestWorld world;
};

TEST_F(Ledges, TheSearchPrefersShortStepsAndTheFirstOfEquals) {
  // left and right are both about 1.6 m from start and from top, so the two routes tie and left is
  // taken.
  const Point start = Hold(0, 0), left = Hold(-1, 1.25f), right = Hold(1, 1.25f), top = Hold(0, 2.5f);
  EXPECT_EQ(Pathfinder::FindPath(start, start), Path{start});
  EXPECT_EQ(Pathfinder::FindPath(start, right), Path{right});
  EXPECT_EQ(Pathfinder::FindPath(start, top), (Path{left, top}));
  left->hasOwner = true;
  EXPECT_EQ(Pathfinder::FindPath(start, top), (Path{right, top})) << "a held point costs double";

  const Point a = Hold(10, 0), b = Hold(10.75f, 0), c = Hold(11.5f, 0), d = Hold(12.25f, 0);
  EXPECT_EQ(Pathfinder::FindPath(a, d).back(), d);
  // Two steps of 0.75 m are preferred to a single one of 1.5 m, a distance that the next test
  // crosses in one step.
  EXPECT_EQ(Pathfinder::nextPoint(a, c), b);
}

TEST_F(Ledges, AGapOrABlockedPointLeavesAPartialPath) {
  const Point start = Hold(0, 0), next = Hold(1.5f, 0), blocked = Hold(3, 0), beyond = Hold(4.5f, 0),
              alone = Hold(20, 0);
  content::AddBarrier(SceneObject::Create("Pipe"), "Pipe", blocked->position() + Vec3{0, -0.6f, -0.6f},
                      Vec3(0.2f));
  // With blocked cut off, beyond is 3 m from next, too far for one step. By default that gives an
  // empty path; the third argument asks for the part that can be reached.
  EXPECT_EQ(Pathfinder::FindPath(start, beyond), Path{});
  EXPECT_EQ(Pathfinder::FindPath(start, beyond, true), Path{next});
  EXPECT_FALSE(Pathfinder::nextPoint(alone, start, true));
}

TEST_F(Ledges, NeighboursAreRememberedForThirtyPoints) {
  const Point first = Hold(0, 0);
  EXPECT_EQ(Pathfinder::GetNeighbours(first).size(), 1u);
  Hold(1, 0);
  // These 29 points and first make 30, so first keeps its old answer, without the hold at x = 1.
  // The point at x = -5 is the 31st and ends that, even though first was asked for just before.
  for (int i = 1; i < 30; ++i) Pathfinder::GetNeighbours(Hold(5.0f * i, 0));
  EXPECT_EQ(Pathfinder::GetNeighbours(first).size(), 1u);
  Pathfinder::GetNeighbours(Hold(-5, 0));
  EXPECT_EQ(Pathfinder::GetNeighbours(first).size(), 2u);
}

TEST_F(Ledges, NoDeadPointIsHandedOut) {
  Path row;
  Scenes::Register(0, "Wall", [&] { row = {Hold(0, 0), Hold(1.5f, 0), Hold(3, 0)}; });
  for (int load = 0; load < 2; ++load) {
    Scenes::Load(0);
    world.Frames();
    EXPECT_EQ(Pathfinder::FindPath(row[0], row[2]), (Path{row[1], row[2]}));
  }
  // The end holds are 3 m apart, so without the middle one there is no path, although the search
  // has just used it.
  row[1]->object().parent()->Destroy();
  world.Frames();
  EXPECT_EQ(Pathfinder::FindPath(row[0], row[2]), Path{});
}

}  // namespace
