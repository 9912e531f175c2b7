/*
 * Feeds mouse, key and touch input to a canvas and checks what its controls report, then checks
 * how the interface is laid out and drawn. Tests add controls through the fixture's Add, send
 * events through InputFeed and let frames pass, since the controls react during a frame. Clicked
 * buttons append their names to one string, which shows both count and order.
 */
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/render/overlay.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/paint/font.h"
#include "engine/ui/screen_reader.h"
#include "engine/ui/text.h"
#include "engine/ui/touch_controls.h"
#include "support/test_world.h"

using namespace engine;

namespace {

class Ui : public testing::Test {
 protected:
  template <class T, class... Args>
  static T& Add(SceneObject& parent, const std::string& name, const Box& box, Args... args) {
    SceneObject& object = parent.AddChild(name);
    // The rect goes on before the control, so the control is never on an object without one.
    object.Add<UiRect>(box);
    return object.Add<T>(args...);
  }

  Button& AddButton(SceneObject& parent, const std::string& name, const Box& box) {
    Button& button = Add<Button>(parent, name, box);
    button.onClick.Add([this, name] { clicks += name; });
    return button;
  }

  // A frame passes after the press, the move and the release, so that the controls meet each state
  // separately.
  void Drag(Vec2 from, Vec2 to) {
    InputFeed::MouseTo(from);
    InputFeed::Key(KeyCode::MouseLeft, true);
    world.Frames();
    InputFeed::MouseTo(to);
    world.Frames();
    InputFeed::Key(KeyCode::MouseLeft, false);
    world.Frames();
  }
  void Click(Vec2 at) { Drag(at, at); }

  TestWorld world;
  SceneObject& canvas = SceneObject::Create("Canvas").Add<Canvas>().object();
  std::string clicks;
};

TEST_F(Ui, AnchorsFollowTheWindowAndKeepClearOfMargins) {
  AddButton(canvas, "A", Box::At(kTopRight, {-20, -20}, {100, 60}));
  const struct {
    int width, height;
    float margin;
    Vec2 center;
  } cases[] = {{1280, 720, 0, {1210, 670}},
               {1024, 768, 0, {968, 728}},
               {2400, 1080, 0, {2295, 1005}},
               {1280, 720, 80, {1217, 603}}};
  // The button's centre is 70 and 50 units in from the corner, and the smaller ratio to 1280 by
  // 720 sets the scale: 1024 by 768 gives 0.8, so 1024 - 56 = 968 and 768 - 40 = 728. A margin of
  // 80 counts as extra height: 720 / 800 = 0.9, which puts the centre at 720 - 72 - 45 = 603.
  for (const auto& [width, height, margin, center] : cases) {
    Screen().width = width;
    Screen().height = height;
    Shared<UiMargins>().top = margin;
    EXPECT_LT(Distance(ScreenReader::FindPressable("A")->center, center), 0.01f) << width << " " << margin;
  }
}

TEST_F(Ui, AButtonIsClickedOnlyWhenItIsPressedAndReleasedInPlainSight) {
  Button& button = AddButton(canvas, "A", Box::Centered({}, {100, 60}));
  button.hotkey = KeyCode::Enter;
  // Tries the pointer and the hotkey, so "AA" means that both worked. Enter goes down and up
  // before any frame runs, and must still count.
  const auto tryBothWays = [&] {
    Click({640, 360});
    InputFeed::Key(KeyCode::Enter, true);
    InputFeed::Key(KeyCode::Enter, false);
    world.Frames(2);
    return std::exchange(clicks, "");
  };
  // Released outside the button, which ends at x = 690, so this must leave nothing in clicks.
  Drag({640, 360}, {900, 360});
  EXPECT_EQ(tryBothWays(), "AA");
  button.interactable = false;
  EXPECT_EQ(tryBothWays(), "");
  button.interactable = true;
  world.Suspend();
  EXPECT_EQ(tryBothWays(), "");
  canvas.Get<Canvas>()->overSuspension = true;
  EXPECT_EQ(tryBothWays(), "AA");
  // Added last, the panel covers the button and must also keep the hotkey and the screen reader
  // from it.
  Add<Modal>(canvas, "Panel", Box::FullScreen());
  EXPECT_EQ(tryBothWays(), "");
  EXPECT_TRUE(ScreenReader::Pressables().empty());
}

TEST_F(Ui, ThreeFingersSteerLookAndJumpAtOnce) {
  Add<TouchLookArea>(canvas, "Look", Box::Fill());
  Add<TouchStick>(canvas, "Stick", Box::At(kBottomLeft, {}, {200, 200}));
  auto& jump = Add<TouchButton>(canvas, "Jump", Box::At(kBottomRight, {}, {100, 100}), KeyCode::Space);
  InputFeed::TouchDown(1, {100, 100});
  InputFeed::TouchDown(2, {800, 400});
  world.Frames();
  // The stick's finger goes 300 pixels up, beyond its 200-pixel box, and the axis stops at 1. The
  // look finger's 30 pixels make 3.
  InputFeed::TouchMove(1, {100, 400});
  InputFeed::TouchMove(2, {830, 400});
  InputFeed::TouchDown(3, {1230, 50});
  world.Frames();
  EXPECT_FLOAT_EQ(Input::AxisRaw("Vertical"), 1);
  EXPECT_FLOAT_EQ(Input::Axis("Mouse X"), 3);
  EXPECT_TRUE(Input::KeyDown(KeyCode::Space));
  // Destroyed while its finger is still down, the button must let go of Space by itself.
  jump.object().Destroy();
  InputFeed::TouchUp(1);
  world.Frames(2);
  EXPECT_EQ(Input::AxisRaw("Vertical"), 0);
  EXPECT_FALSE(Input::Key(KeyCode::Space));
}

TEST_F(Ui, DraggingAListScrollsItAndClicksNothing) {
  auto& view = Add<ScrollView>(canvas, "List", Box::At(kBottomLeft, {}, {200, 100}));
  auto& row =
      Add<UiStack>(view.object(), "Row", Box::At(kMiddleLeft, {}, {0, 100}), UiStack::Direction::Row, 0.0f);
  view.content = row.Get<UiRect>();
  view.horizontal = true;
  for (const char* name : {"A", "B", "C"}) AddButton(row.object(), name, Box::Centered({}, {100, 100}));
  Click({250, 50});  // Where the third lies, clipped.
  // The row is 300 wide in a view of 200, so a pull of 180 scrolls it by only 100. That puts C at
  // 100 to 200, under the next click; unlimited, it would lie at 20 to 120 and be missed.
  Drag({190, 50}, {10, 50});
  Click({150, 50});
  EXPECT_EQ(clicks, "C");
}

TEST_F(Ui, ASliderFollowsTheDragPastItsEnds) {
  auto& slider = Add<Slider>(canvas, "Volume", Box::At(kBottomLeft, {100, 0}, {200, 40}));
  std::vector<float> values;
  slider.onChanged.Add([&](float value) { values.push_back(value); });
  Drag({150, 20}, {900, 500});
  // The slider spans x = 100 to 300, so 150 gives 0.25. The release brings no third value.
  EXPECT_EQ(values, (std::vector{0.25f, 1.0f}));
}

TEST_F(Ui, TextsAndSmallSpritesShareOneDrawCallEvenWhenTheAtlasFills) {
  const auto dot = std::make_shared<Sprite>(Sprite{std::make_shared<Texture>("Dot", 8, 8, kRed), {8, 8}, 2});
  Add<Image>(canvas, "Card", Box::Fill(), dot);
  auto& label =
      Add<Text>(canvas, "Label", Box::Fill(), Lettering{.text = "Zoë’s quick brown fox", .outline = 0.1f});
  for (label.fontSize = 20; label.fontSize < 200; label.fontSize += 6) {
    world.Step(0.01f, [] {
      const Overlay& overlay = Shared<Overlay>();
      EXPECT_EQ(overlay.batches().size(), 1u);
      // The card is cut into 9 quads, and the label's 18 visible letters are drawn twice, for
      // outline and face. Each quad takes 6 vertices, 270 in all.
      EXPECT_EQ(overlay.vertices().size(), (9 + 2 * 18) * 6u);
      EXPECT_EQ(std::ranges::count(overlay.vertices(), Vec2(1, 1), &Overlay::Vertex::uv), 0);
      Shared<Overlay>().Clear();
    });
  }
}

TEST(TextBlock, WrapsAtSpacesWithinItsWidth) {
  const TextBlock block = SetInLines("over the wall\nand off", 4.5f, 1.2f);
  ASSERT_EQ(block.lines.size(), 3u);
  // The lines are "over the", "wall" and "and off"; the space at the break is dropped.
  EXPECT_EQ(block.lines[1].letters.size(), 4u);
  EXPECT_LE(block.size.x, 4.5f);
}

}  // namespace
