/*
 * Assembles the interface's widgets from boxes, images and text. Everything under a canvas begins
 * as a box; images add a sprite to it, cards and plates choose that sprite, and buttons, sliders
 * and panels are put together from those. Later children are drawn over earlier ones, so the order
 * of the calls sets the layers. Most functions return the component a caller is likely to adjust,
 * and its object leads to the rest.
 */
#include "content/art/ui/widgets.h"

#include "content/art/sound/sounds.h"
#include "engine/ui/paint/font.h"

namespace content::ui {
namespace {

constexpr float kLip = 3;  // A raised face's middle lies this far above its box's.

// Lays the text out with no limit on its width, so it stays on one line, then scales the result to
// the font size. The 2 is slack.
float WidthOf(const std::string& text, float size) {
  return SetInLines(text, kInfinity, 1).size.x * size + 2;
}

SceneObject& AddStack(SceneObject& parent, const Box& box, UiStack::Direction direction, float spacing) {
  return AddBox(parent, "Stack", box).Add<UiStack>(direction, spacing).object();
}

void AddButtonFace(SceneObject& button, Vec2 size, const ButtonStyle& style) {
  const bool hasIcon = style.icon != Icon::None;
  // Above a height of 96 the face stops growing with the button. An icon alone is larger than one
  // beside a label: 33.6 against 27.6 units on a button 60 high.
  const float height = std::min(size.y, 96.0f), iconSize = height * (style.label.empty() ? 0.56f : 0.46f);
  SceneObject& row = AddRow(button, Box::Centered({0, kLip}, {0, height}), 10);
  if (hasIcon) {
    // Icon and shadow share one box, so the row counts them as a single item.
    SceneObject& icon = AddBox(row, "Icon", Box::Centered({}, Vec2(iconSize)));
    // The shadow comes first and 2 units lower, so that it shows beneath the icon.
    AddIcon(icon, Box::Centered({0, -2}, Vec2(iconSize)), style.icon, theme::kInk.WithAlpha(0.45f));
    AddIcon(icon, Box::Fill(), style.icon);
  }
  if (style.label.empty()) return;
  // Leaves 32 units of margin in all, and the icon with its 10 of spacing. A 200 by 60 button with
  // an icon has 200 - 32 - 37.6 = 130.4 left for the label.
  const float fontSize = std::round(height * 0.38f), room = size.x - 32 - (hasIcon ? iconSize + 10 : 0);
  const Box box = Box::Centered({}, {std::min(WidthOf(style.label, fontSize), room), fontSize * 1.3f});
  // Outlined in a dark shade of the button's own colour in place of the usual ink.
  AddTitle(row, box, style.label, fontSize).outlineColor = style.color.Shaded(0.35f);
}

}  // namespace

SceneObject& AddCanvas(std::string name, int order) {
  return SceneObject::Create(std::move(name)).Add<Canvas>(order).object();
}

SceneObject& AddBox(SceneObject& parent, std::string name, const Box& box) {
  return parent.AddChild(std::move(name)).Add<UiRect>(box).object();
}

SceneObject& AddRow(SceneObject& parent, const Box& box, float spacing) {
  return AddStack(parent, box, UiStack::Direction::Row, spacing);
}

Image& AddImage(SceneObject& parent, std::string name, const Box& box, SpritePtr sprite, Color color) {
  return AddBox(parent, std::move(name), box).Add<Image>(std::move(sprite), color);
}

Image& AddIcon(SceneObject& parent, const Box& box, Icon icon, Color color) {
  Image& image = AddImage(parent, "Icon", box, IconSprite(icon), color);
  image.fit = Image::Fit::Inside;
  return image;
}

Image& AddPlate(SceneObject& parent, std::string name, const Box& box, Color color) {
  return AddImage(parent, std::move(name), box, theme::RoundedSprite(), color);
}

Image& AddCard(SceneObject& parent, std::string name, const Box& box, Color color) {
  Image& card = AddImage(parent, std::move(name), box, theme::RaisedSprite(), color);
  card.bottomTint = kWhite.Shaded(0.86f);
  return card;
}

Text& AddLabel(SceneObject& parent, const Box& box, std::string text, float size, Color color, Vec2 align) {
  return AddBox(parent, "Label", box).Add<Text>(Lettering{std::move(text), size, color, align});
}

Text& AddTitle(SceneObject& parent, const Box& box, std::string text, float size, Color color, Vec2 align) {
  Text& title = AddLabel(parent, box, std::move(text), size, color, align);
  title.outline = 0.09f;
  title.outlineColor = theme::kInk;
  return title;
}

std::string KeyName(KeyCode key) {
  using enum KeyCode;
  // Counts places in the enum, so letters, digits and the keys from Space on must each stay in one
  // unbroken run.
  const auto after = [key](KeyCode first) { return static_cast<int>(key) - static_cast<int>(first); };
  if (key >= A && key <= Z) return {static_cast<char>('A' + after(A))};
  if (key >= Digit0 && key <= Digit9) return std::to_string(after(Digit0));
  // In the order of the enum, from Space to the last key before Count.
  constexpr const char* kFromSpace[] = {"Space", "Tab",   "Enter", "Esc",   "Bksp",        "F1",
                                        "Shift", "Shift", "Ctrl",  "Ctrl",  "Alt",         "Up",
                                        "Down",  "Left",  "Right", "Click", "Right click", "Middle click"};
  // Catches a key added or removed, but not two that change places.
  static_assert(std::size(kFromSpace) == static_cast<int>(Count) - static_cast<int>(Space));
  // None has no place in the table, so it is tested before the table is read.
  return key == None ? "" : kFromSpace[after(Space)];
}

SceneObject& AddKeyHint(SceneObject& parent, KeyCode key, Vec2 anchor, Vec2 offset) {
  constexpr float kFontSize = 16;
  const std::string name = KeyName(key);
  // Never narrower than it is high, so a single letter gets a square cap and a longer name widens
  // it.
  const Vec2 size{std::max(WidthOf(name, kFontSize) + 16, 28.0f), 28};
  Image& cap = AddCard(parent, "Key hint", {anchor, anchor, kMiddle, offset, size}, theme::kCream);
  // Shrinks the card's border from 28 units to 12.6, so that two of them fit within the cap's
  // height of 28.
  cap.borderScale = 0.45f;
  cap.object().Add<UiGroup>(UiGroup::Shown::WithKeyboard);
  AddLabel(cap.object(), Box::Centered({0, 1}, size), name, kFontSize, theme::kInk);
  return cap.object();
}

Button& AddButton(SceneObject& parent, std::string name, const Box& box, const ButtonStyle& style,
                  Event<>::Callback onClick) {
  Button& button = AddCard(parent, std::move(name), box, style.color).object().Add<Button>();
  button.hotkey = style.hotkey;
  // An empty callback is left out; the caller may add one later.
  if (onClick) button.onClick.Add(std::move(onClick));
  // The click goes on onFeedback, apart from the button's action, and its clip is fetched at the
  // time of the press.
  if (style.clicks) button.onFeedback.Add([] { PlayClip(sounds::Click(), mix::Group(mix::Bus::Interface)); });
  // With neither icon nor label the button stays bare, for the caller to fill.
  if (style.icon != Icon::None || !style.label.empty()) AddButtonFace(button.object(), box.size, style);
  if (style.hotkey != KeyCode::None) AddKeyHint(button.object(), style.hotkey, kBottom, {0, -2});
  return button;
}

// Returns the fill, not the track, because the fill is what a slider drives. The track is its
// parent, and shows as a rim of 4 units around it.
Image& AddBar(SceneObject& parent, std::string name, const Box& box, Color color) {
  Image& track = AddPlate(parent, std::move(name), box, theme::kInk.WithAlpha(0.85f));
  Image& fill = AddPlate(track.object(), "Fill", Box::Fill(4, 4), color);
  fill.bottomTint = kWhite.Shaded(0.75f);
  return fill;
}

Slider& AddSlider(SceneObject& parent, std::string name, const Box& box, float value) {
  Slider& slider = AddBox(parent, std::move(name), box).Add<Slider>();
  slider.fillImage =
      AddBar(slider.object(), "Track", {kMiddleLeft, kMiddleRight, kMiddle, {}, {20, 26}}, theme::kGold);
  slider.handle =
      AddCard(slider.object(), "Handle", Box::Centered({}, {44, 50}), theme::kCream).Get<UiRect>();
  // Set once the fill and handle are in place, so that both can follow the first value.
  slider.SetValue(value);
  return slider;
}

// A slider without a handle that takes no input; code moves it through its value.
Slider& AddGauge(SceneObject& parent, std::string name, const Box& box, Color color) {
  Slider& gauge = AddBox(parent, std::move(name), box).Add<Slider>();
  gauge.fillImage = AddBar(gauge.object(), "Track", Box::Fill(), color);
  gauge.interactable = false;
  return gauge;
}

ScrollView& AddScrollRow(SceneObject& parent, std::string name, const Box& box) {
  ScrollView& view = AddBox(parent, std::move(name), box).Add<ScrollView>();
  view.horizontal = true;
  // Pinned to the left edge over the view's full height, with its pivot there too, so the row
  // extends to the right as items are added.
  view.content = AddRow(view.object(), {kBottomLeft, kTopLeft, kMiddleLeft}).Get<UiRect>();
  return view;
}

Panel AddPanel(SceneObject& parent, std::string name, std::string title, Vec2 size, Color ribbon) {
  SceneObject& root = AddBox(parent, std::move(name));
  // Switched off before anything is put inside, so the modal and the pop are not active while the
  // panel is built. The caller gets it hidden and activates the root to show it.
  root.SetActive(false);
  // Added ahead of the card, so that it lies behind it and over the rest of the screen.
  AddImage(root, "Shade", Box::FullScreen(), nullptr, theme::kShade).object().Add<Modal>();
  SceneObject& card = AddCard(root, "Card", Box::Centered({0, -14}, size)).object().Add<UiPop>().object();
  // Fits the ribbon to the title, but keeps it 40 units narrower than the panel: in a panel of
  // 600, a title 300 wide gets 410, and a very long one 560.
  const Vec2 bannerSize{std::min(WidthOf(title, 42) + 110, size.x - 40), 84};
  SceneObject& banner = AddCard(card, "Ribbon", {kTop, kTop, kMiddle, {}, bannerSize}, ribbon).object();
  AddTitle(banner, Box::Centered({0, kLip}, bannerSize - 24.0f), std::move(title), 42);
  // The root is for showing and hiding, the card for the panel's contents.
  return {root, card};
}

}  // namespace content::ui
