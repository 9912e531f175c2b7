/*
 * Builds the on-screen controls for touch play and the layers that show or hide with the input
 * mode. The visible parts are tinted discs with a rim, while the touch components sit on the boxes
 * around them or on the discs. Each function returns the component or object that the caller goes
 * on to use.
 */
#include "content/art/ui/touch_widgets.h"

namespace content::ui {
namespace {

SceneObject& AddRimmedDisc(SceneObject& parent, std::string name, const Box& box, Color color) {
  SceneObject& disc = AddImage(parent, std::move(name), box, theme::DiscSprite(), color).object();
  AddImage(disc, "Rim", Box::Fill(), theme::RingSprite(), kWhite.WithAlpha(0.85f));
  return disc;
}

}  // namespace

SceneObject& AddTouchLayer(SceneObject& canvas) {
  return AddBox(canvas, "Touch layer").Add<UiGroup>(UiGroup::Shown::WithTouch).object();
}

SceneObject& AddKeyboardLayer(SceneObject& canvas) {
  return AddBox(canvas, "Keyboard layer").Add<UiGroup>(UiGroup::Shown::WithKeyboard).object();
}

TouchLookArea& AddLookArea(SceneObject& parent) {
  return AddBox(parent, "Look area", Box::FullScreen()).Add<TouchLookArea>();
}

TouchStick& AddStick(SceneObject& parent) {
  // The box of 290 is larger than the drawn base of 200, so it extends 45 units past the base on
  // each side.
  TouchStick& stick = AddBox(parent, "Stick", Box::At(kBottomLeft, {20, 20}, {290, 290})).Add<TouchStick>();
  AddRimmedDisc(stick.object(), "Base", Box::Centered({}, {200, 200}), theme::kInk.WithAlpha(0.35f));
  stick.knob =
      AddRimmedDisc(stick.object(), "Knob", Box::Centered({}, {96, 96}), theme::kCream.WithAlpha(0.8f))
          .Get<UiRect>();
  return stick;
}

TouchButton& AddTouchButton(SceneObject& parent, std::string label, const Box& box, KeyCode key, Icon icon,
                            Color color) {
  // Copies the label for the object's name, since the caption below still needs it.
  SceneObject& disc = AddRimmedDisc(parent, label, box, color.WithAlpha(0.82f));
  // Icon, caption and key hint all scale with the button's height: at 120 the icon is about 55
  // units and the lettering 20. A box that isn't square still goes by its height.
  const float size = box.size.y;
  AddIcon(disc, Box::Centered({0, size * 0.1f}, Vec2(size * 0.46f)), icon);
  AddTitle(disc, Box::Centered({0, size * -0.24f}, {size * 0.8f, 24}), std::move(label),
           std::round(size * 0.17f));
  AddKeyHint(disc, key, kTopRight, Vec2(size * -0.12f));
  return disc.Add<TouchButton>(key);
}

}  // namespace content::ui
