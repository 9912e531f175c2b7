/*
 * Feeds key, mouse and touch events to InputFeed and checks what Input reports on the frames that
 * follow. Fed events show up once world.Frames() runs, so a test feeds first, steps the world and
 * then reads.
 */
#include "engine/input/input.h"

#include "engine/input/input_feed.h"
#include "support/test_world.h"

using namespace engine;

namespace {

void Tap(KeyCode key) {
  InputFeed::Key(key, true);
  InputFeed::Key(key, false);
}

TEST(Input, EveryPressShorterThanAFrameCounts) {
  TestWorld world;
  Tap(KeyCode::Space);
  Tap(KeyCode::Space);
  // Both taps are fed before the first frame, yet each press and each release gets a frame of its
  // own: 110 is down and held, 001 is released, and 000 is the idle fifth frame.
  std::string seen;
  for (int frame = 0; frame < 5; ++frame) {
    world.Frames();
    seen += Format("{:d}{:d}{:d} ", Input::ButtonDown("Jump"), Input::Key(KeyCode::Space),
                   Input::KeyUp(KeyCode::Space));
  }
  EXPECT_EQ(seen, "110 001 110 001 000 ");
}

TEST(Input, FingersKeepTheirOwnPhasesAndDeltas) {
  TestWorld world;
  InputFeed::TouchDown(4, {10, 10});
  InputFeed::TouchDown(9, {500, 10});
  InputFeed::TouchMove(4, {15, 10});
  InputFeed::TouchMove(4, {20, 30});
  InputFeed::TouchUp(9);
  world.Frames();
  ASSERT_EQ(Input::touches().size(), 2u);
  // The first frame shows a finger where it landed. Its moves add up on the next one, where (5, 0)
  // and (5, 20) make a delta of (10, 20), and finger 9's release waits until then too.
  EXPECT_EQ(Input::touches()[0].position, Vec2(10, 10));
  EXPECT_EQ(Input::touches()[1].phase, TouchPhase::Began);
  world.Frames();
  EXPECT_EQ(Input::touches()[0].delta, Vec2(10, 20));
  EXPECT_EQ(Input::touches()[1].phase, TouchPhase::Ended);
  world.Frames();
  ASSERT_EQ(Input::touches().size(), 1u);
  EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Stationary);
}

TEST(Input, InForcedTouchModeTheMouseIsAFinger) {
  TestWorld world;
  Input::ForceTouchMode(true);
  InputFeed::MouseTo({40, 50});
  InputFeed::Key(KeyCode::MouseLeft, true);
  world.Frames();
  ASSERT_EQ(Input::touches().size(), 1u);
  EXPECT_EQ(Input::touches()[0].position, Vec2(40, 50));
  EXPECT_FALSE(Input::Key(KeyCode::MouseLeft));
}

TEST(Input, EscapePanelsAndSceneChangesFreeThePointer) {
  TestWorld world;
  const auto looks = [&] {
    InputFeed::MouseBy({20, 0});
    world.Frames();
    return Input::pointerCaptured() && Input::Axis("Mouse X") == 2;
  };
  Input::SetPointerLock(true);
  EXPECT_TRUE(looks());
  InputFeed::Key(KeyCode::Escape, true);
  EXPECT_FALSE(looks());
  EXPECT_EQ(Input::Axis("Mouse X"), 0);
  Input::PanelOpened();
  // An open panel outranks Recapture; closing it captures the pointer again.
  Input::Recapture();
  EXPECT_FALSE(looks());
  Input::PanelClosed();
  EXPECT_TRUE(looks());
  Scenes::Register(0, "Next", [] {});
  Scenes::Load(0);
  world.Frames();
  EXPECT_FALSE(Input::pointerCaptured());
}

TEST(Input, AVirtualKeyAndItsRealTwinAreOneKey) {
  TestWorld world;
  Input::HoldVirtualKey(KeyCode::F, true);
  EXPECT_TRUE(Input::KeyDown(KeyCode::F));
  EXPECT_FALSE(Input::DeviceKeyDown(KeyCode::F));
  // The real key's release must not end the virtual hold.
  Tap(KeyCode::F);
  world.Frames(2);
  EXPECT_TRUE(Input::Key(KeyCode::F));
  EXPECT_FALSE(Input::KeyUp(KeyCode::F));
}

}  // namespace
