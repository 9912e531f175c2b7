/*
 * Builds small courses out of box colliders, lets NavMeshSurface cover them, and checks the paths
 * and walks that result. Course serves the tests of agents, links and areas; Beams serves those of
 * narrow tops. The expected positions follow from the sizes of the boxes and from a margin of 0.3
 * m that the mesh keeps from edges and walls, so changing a box means working out the numbers
 * again.
 */
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/collider.h"
#include "support/test_world.h"

using namespace engine;

namespace {

constexpr Vec3 kNearSide{0, 0, -8};
constexpr Vec3 kBehindWall{0, 0, 6};
constexpr Vec3 kIsland{0, 1, 18};

// A floor with a tall wall across its middle, and beyond a gap a raised island.
struct Course {
  // The floor covers x and z from -10 to 10 with its top at y = 0, and the wall fills x from -5 to
  // 5 and z from -1.5 to 1.5. The island's top is at y = 1 from z = 13 to 23, which leaves a gap
  // of 3 m that only a link can bridge. Without a kind there is no link, and the link member stays
  // unset.
  explicit Course(std::optional<LinkKind> kind = {}, bool bidirectional = true) {
    Wire([&] {
      SceneObject::Create("floor", {0, -0.5f, 0}).Add<BoxCollider>(Vec3{20, 1, 20});
      SceneObject::Create("wall", {0, 2, 0}).Add<BoxCollider>(Vec3{10, 4, 3});
      SceneObject::Create("island", kIsland + kDown * 0.5f).Add<BoxCollider>(Vec3{8, 1, 10});
      SceneObject::Create("surface").Add<NavMeshSurface>().volume = {{0, 0, 6}, {12, 8, 20}};
      agent = SceneObject::Create("agent", kNearSide).Add<NavMeshAgent>();
      if (!kind) return;
      link = SceneObject::Create("link", {2, 0, 9}).Add<NavMeshLink>();
      // Relative to the link's object: {2, 0, 9} plus {0, 1, 5} puts the far end at {2, 1, 14}, on
      // the island.
      link->endPoint = {0, 1, 5};
      link->kind = *kind;
      link->bidirectional = bidirectional;
    });
  }

  Ref<NavMeshAgent> agent;
  Ref<NavMeshLink> link;
};

TEST(Navigation, AnAgentWalksRoundAWallToItsDestination) {
  for (const float fps : {20.0f, 60.0f, 144.0f}) {
    TestWorld world(fps);
    const auto agent = Course().agent;
    ASSERT_TRUE(agent->SetDestination(kBehindWall));
    // The straight line is 14 m long and runs through the wall, so more than 17 m shows that the
    // path goes round it.
    EXPECT_GT(agent->remainingDistance(), 17);
    const auto arrived = [&] {
      const Vec3 at = agent->position();
      // Checked at every poll of RunUntil, not just at the end: the agent's middle has to stay 0.1
      // m clear of the wall in x or in z.
      EXPECT_TRUE(std::abs(at.x) > 5.1f || std::abs(at.z) > 1.6f);
      EXPECT_NEAR(at.y, 0, 0.005f);
      return agent->remainingDistance() == 0;
    };
    EXPECT_TRUE(world.RunUntil(arrived, 7));
    world.Run(1);
    EXPECT_TRUE(Near(agent->position(), kBehindWall, 0.03f));
    EXPECT_TRUE(IsZero(agent->velocity()));
  }
}

TEST(Navigation, AnAgentWaitsAtALinkAndGoesOnAfterAWarp) {
  for (const LinkKind kind : {LinkKind::Manual, LinkKind::DropDown, LinkKind::JumpAcross}) {
    TestWorld world;
    const auto [agent, link] = Course(kind);
    // With automatic crossing off, the agent has to stop at the link until something else moves it
    // over. The extra second after it arrives shows that it really waits there.
    agent->autoTraverseLinks = false;
    agent->SetDestination(kIsland);
    ASSERT_TRUE(world.RunUntil([&] { return agent->link().has_value(); }, 10));
    world.Run(1);
    const LinkCrossing crossing = *agent->link();
    EXPECT_EQ(crossing.kind, kind);
    EXPECT_EQ(crossing.owner, link);
    EXPECT_TRUE(Near(crossing.start, {2, 0, 9}, 0.01f));
    EXPECT_TRUE(Near(crossing.end, {2, 1, 14}, 0.01f));
    EXPECT_TRUE(Near(agent->position(), crossing.start, 0.3f));
    EXPECT_TRUE(Near(agent->path().corners.at(1), crossing.end, 0.01f));

    // The warp ends the crossing but keeps the destination, so the agent walks on to the island
    // without a second SetDestination.
    agent->Warp(crossing.end);
    EXPECT_FALSE(agent->link());
    world.Run(3);
    EXPECT_TRUE(Near(agent->position(), kIsland, 0.03f));
  }
}

TEST(Navigation, AOneWayLinkIsCrossedByItselfAndNeverBack) {
  TestWorld world;
  const auto agent = Course(LinkKind::JumpAcross, false).agent;
  agent->SetDestination(kIsland);
  world.Run(12);
  EXPECT_TRUE(Near(agent->position(), kIsland, 0.03f));
  // The link was the only way over the gap and leads one way, so the way back is merely partial.
  // So is the way out when the area mask admits walkable ground alone, since that leaves out the
  // link.
  EXPECT_EQ(agent->FindPath(kNearSide).status, NavPath::Status::Partial);
  EXPECT_EQ(Navigation::FindPath(kNearSide, kIsland, 1 << kWalkableArea).status, NavPath::Status::Partial);
}

// Two surfaces over one floor, the second smaller and in an area of its own.
TEST(Navigation, AnAgentKeepsToTheFloorOfItsAreas) {
  constexpr int kFenced = 3;
  TestWorld world;
  const Ref<NavMeshAgent> agent = Course().agent;
  NavMeshAgent* fenced = nullptr;
  Wire([&] {
    NavMeshSurface& pen = SceneObject::Create("pen").Add<NavMeshSurface>();
    // A volume is a centre and half its size, so the pen spans x from -4 to 4 and z from -10 to
    // -2. Less the margin of 0.3 m, its mesh ends at z = -2.3, where the fenced agent comes to a
    // stop.
    pen.volume = {{0, 0, -6}, {4, 2, 4}};
    pen.area = kFenced;
    fenced = &CopyOf(*agent, kNearSide + kRight * 3.0f, kIdentity);
    // The copy may use the pen's area only, so the larger surface under the same floor is closed
    // to it.
    fenced->areas = 1 << kFenced;
  });
  for (NavMeshAgent* walker : {agent.get(), fenced}) walker->SetDestination(kBehindWall);
  world.Run(10);
  EXPECT_TRUE(Near(agent->position(), kBehindWall, 0.03f));
  EXPECT_NEAR(fenced->position().z, -2.3f, 0.2f) << "at the pen's edge nearest the destination";
  EXPECT_LT(std::abs(fenced->position().x), 4);
  EXPECT_EQ(fenced->FindPath(kBehindWall).status, NavPath::Status::Partial);
}

TEST(Navigation, WhatLiesOffTheMeshSaysSo) {
  TestWorld world;
  const auto agent = Course().agent;
  const NavPath path = agent->FindPath({-30, 0, -8});
  EXPECT_EQ(path.status, NavPath::Status::Partial);
  EXPECT_TRUE(Near(path.corners.back(), {-9.7f, 0, -8}, 0.3f));
  // The mesh begins at about x = -9.7, some 20 m from this point and far beyond the reach of 5 m.
  EXPECT_FALSE(Navigation::Sample({-30, 0, 0}, 5));
  EXPECT_FALSE(Navigation::Sample(kZero, 1)) << "inside the wall";
  EXPECT_FALSE(Navigation::Sample(Vec3(NAN), 5));
  // The floor is 2 m below the point, within the reach of 2.5 m, and the answer lies on the mesh
  // and not at the height asked for.
  EXPECT_TRUE(Near(*Navigation::Sample({3, 2, 5}, 2.5f), {3, 0, 5}, 0.01f));
  // A warp to a place without mesh fails and leaves the agent unable to take a destination, even
  // one that it could otherwise reach.
  EXPECT_FALSE(agent->Warp({100, 0, 0}));
  EXPECT_FALSE(agent->SetDestination(kBehindWall));
}

TEST(Navigation, AgentsWhoMeetHeadOnPassEachOther) {
  TestWorld world;
  const auto first = Course().agent;
  NavMeshAgent& second = CopyOf(*first, kNearSide + kRight * 6.0f, kIdentity);
  // No frame runs between the two calls, so each agent is sent to the other's starting place and
  // both walk the same line in opposite directions.
  first->SetDestination(second.position());
  second.SetDestination(first->position());
  world.Run(4);
  EXPECT_TRUE(Near(second.position(), kNearSide, 0.05f));
  EXPECT_TRUE(Near(first->position(), kNearSide + kRight * 6.0f, 0.05f));
}

}  // namespace

// Two decks 2 m up, joined by beams of several widths, and a lone narrow top 4 m long beside them.
struct Beams {
  static constexpr float kTop = 2, kLoneEnd = 2;  // The lone top runs along x from -2 to 2, at z = 12.
  static constexpr float kWidths[] = {0.25f, 0.3f, 0.5f};
  // The beams lie at x = -3, 0 and 3, so a path that strays to a neighbour is 3 m off and easily
  // told apart.
  static float BeamX(int i) { return 3.0f * i - 3; }

  explicit Beams(float narrowestTop) {
    Wire([&] {
      SceneObject::Create("floor", {0, -0.5f, 0}).Add<BoxCollider>(Vec3{30, 1, 30});
      // The decks cover z from -6 to -2 and from 2 to 6. Each beam is 4 m long and exactly fills
      // the space between them, with its top flush at y = 2.
      for (const float z : {-4, 4}) SceneObject::Create("deck", {0, 1, z}).Add<BoxCollider>(Vec3{10, 2, 4});
      for (int i = 0; i < 3; ++i)
        SceneObject::Create("beam", {BeamX(i), kTop - 0.1f, 0}).Add<BoxCollider>(Vec3{kWidths[i], 0.2f, 4});
      SceneObject::Create("lone top", {0, 1, 12}).Add<BoxCollider>(Vec3{2 * kLoneEnd, 2, 0.38f});
      NavMeshSurface& surface = SceneObject::Create("surface").Add<NavMeshSurface>();
      surface.volume = {{0, 2, 0}, {14, 4, 16}};
      surface.narrowestTop = narrowestTop;
    });
  }
};

TEST(Navigation, NarrowTopsAreWalkedAlongTheirMiddle) {
  const auto onTop = [](Vec3 point) {
    // The short reach keeps the floor 2 m below from passing for the top.
    const std::optional<Vec3> spot = Navigation::Sample(point, 0.1f);
    return spot && std::abs(spot->y - Beams::kTop) < 0.05f;
  };
  for (const float narrowest : {0.0f, 0.3f}) {
    TestWorld world;
    Beams beams(narrowest);
    for (int i = 0; i < 3; ++i) {
      const float width = Beams::kWidths[i], x = Beams::BeamX(i);
      // A body with a radius of 0.3 m needs 0.6 m, more than even the widest beam, so at 0 none is
      // walked. At 0.3 the beams of 0.3 and 0.5 m count, the limit itself included, and the one of
      // 0.25 m does not.
      const bool walked = narrowest > 0 && width >= narrowest;
      EXPECT_EQ(onTop({x, Beams::kTop, 0}), walked) << width << " m wide, narrowest " << narrowest;
      if (!walked) continue;
      const NavPath path = Navigation::FindPath({x, Beams::kTop, -4}, {x, Beams::kTop, 4});
      EXPECT_EQ(path.status, NavPath::Status::Complete) << width;
      for (const Vec3 corner : path.corners) EXPECT_NEAR(corner.x, x, 0.1f) << width << " m wide";
    }
    // The lone top is 0.38 m wide, so it follows the same rule although it joins nothing.
    EXPECT_EQ(onTop({0, Beams::kTop, 12}), narrowest > 0);
    if (narrowest == 0) continue;
    // An end that drops is kept a body's radius away, as any other edge.
    const std::optional<Vec3> end = Navigation::Sample({Beams::kLoneEnd, Beams::kTop, 12}, 0.5f);
    ASSERT_TRUE(end);
    EXPECT_NEAR(end->x, Beams::kLoneEnd - 0.3f, 0.1f);
  }
}
