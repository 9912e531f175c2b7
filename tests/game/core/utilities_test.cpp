/*
 * Checks assorted helpers one at a time: axis presses, delayed actions, rays at an edge, debug
 * boxes, sprites that keep their screen size, and lists. Tests that need a floor, a camera or a
 * body build a Playground, and the rest use a bare TestWorld.
 */
#include "engine/render/debug_lines.h"
#include "game/core/util/async_util.h"
#include "game/core/util/box_cast_debug.h"
#include "game/core/util/crosshair.h"
#include "game/core/util/editor_records.h"
#include "game/core/util/joystick_helper.h"
#include "game/core/util/list_extension.h"
#include "game/core/util/physics_util.h"
#include "playground.h"

namespace {

TEST(Utilities, AnAxisIsPressedOncePerPush) {
  Playground world;
  world.level->Add<JoystickHelper>();
  int presses = 0;
  // The second frame still holds the key and gives no new press; the release in the third lets the
  // fourth count, which makes two.
  for (const bool down : {true, true, false, true}) {
    InputFeed::Key(KeyCode::D, down);
    world.Frames();
    presses += JoystickHelper::i()->GetAxisDown("Horizontal");
  }
  EXPECT_EQ(presses, 2);
}

TEST(Utilities, DelayedActionsWaitForTheirFramesOrSeconds) {
  Playground world;
  int calls = 0;
  for (const int frames : {0, 2})
    world.camera->StartRoutine(AsyncUtil::RunAfterFrames(frames, [&] { ++calls; }));
  world.camera->StartRoutine(AsyncUtil::RunAfterDelay(0.5f, [&] { ++calls; }));
  // A wait of 0 frames calls at once, as the routine starts and before any frame has run.
  EXPECT_EQ(calls, 1);
  world.Frames(3);
  EXPECT_EQ(calls, 2);
  world.Run(0.5f);
  EXPECT_EQ(calls, 3);
}

TEST(Utilities, RaysAndPositionsNoticeAnEdge) {
  Playground world(1);
  std::vector<Hit> hits;
  // The floor ends at z = 1, so the ray ahead of the start at 0.9 misses it and the call returns
  // false.
  EXPECT_FALSE(PhysicsUtil::ThreeRayCasts({5, 1, 0.9f}, kDown, 0.3f, kForward, hits, 2, 1, true));
  EXPECT_TRUE(hits[0] && hits[1] && !hits[2]);
  // hits[0] is moved back from the edge to z = 0.6, while hits[1] gives the zero vector rather
  // than a place near x = 5.
  EXPECT_TRUE(Near(PhysicsUtil::ValidatePosition(hits[0], 0.3f, 1), {5, 0, 0.6f}, 0.01f));
  EXPECT_EQ(PhysicsUtil::ValidatePosition(hits[1], 0.3f, 1), kZero);
}

TEST(Utilities, ATurnedBoxIsDrawnWithEdgesOfItsOwnLengths) {
  TestWorld world;
  Shared<DebugLines>().shown = true;
  BoxCastDebug::DrawBoxCastBox(kOne, {1, 2, 3}, Euler(20, 50, 0), kUp * 9.0f, 5, kRed);
  float total = 0;
  for (const DebugLines::Line& line : Shared<DebugLines>().lines) total += Distance(line.from, line.to);
  // Two boxes of 48 m of edges, one at each end of the cast, and eight lines of 5 m between their
  // corners: 96 + 40 = 136. The direction's length of 9 must not count.
  EXPECT_NEAR(total, 2 * 4 * (2 + 4 + 6) + 8 * 5, 0.01f);
}

TEST(Utilities, ACrosshairKeepsItsSizeOnTheScreen) {
  Playground world;
  SceneObject& marker = SceneObject::Create("Marker", world.camera->position() + kForward * 10.0f);
  marker.Add<SpriteRenderer>(nullptr, Vec2{4, 4});
  marker.Add<Crosshair>();
  SceneObject& sign = SceneObject::Create("Sign");
  sign.Add<LookAtCamera>();
  // Looks twice, since a size worked out from the already scaled sprite would change again in the
  // second frame.
  for (int frame = 0; frame < 2; ++frame) {
    world.Frames();
    EXPECT_NEAR(marker.localScale().y * 4, 2, 0.01f);
  }
  EXPECT_TRUE(Near(sign.forward(), world.camera->forward()));
}

TEST(Utilities, ListsArePickedFromAndClosedToAnyDepth) {
  TestWorld world;
  EXPECT_EQ(ListExtension::GetRandom(std::vector<int>{}), 0);
  EXPECT_EQ(ListExtension::GetRandom(std::vector{7}), 7);
  auto& packages = KelvoPackageData::packages();
  packages = {{.children = {{.opened = true}}, .opened = true}};
  KelvoPackageData::UnSelectAll();
  EXPECT_FALSE(packages[0].opened || packages[0].children[0].opened);
}

}  // namespace
