#pragma once

#include <string>

#include "content/art/ui/icons.h"
#include "content/art/ui/theme.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"

// The game's look. Each function adds a child of `parent` and returns the part that code talks to.
namespace content::ui {

SceneObject& AddCanvas(std::string name, int order = 0);  // A root.
SceneObject& AddBox(SceneObject& parent, std::string name, const Box& box = Box::Fill());
SceneObject& AddRow(SceneObject& parent, const Box& box, float spacing = 16);  // The box's length is ignored.

Image& AddImage(SceneObject& parent, std::string name, const Box& box, SpritePtr sprite,
                Color color = kWhite);
Image& AddIcon(SceneObject& parent, const Box& box, Icon icon, Color color = kWhite);
Image& AddPlate(SceneObject& parent, std::string name, const Box& box, Color color = theme::kShade);  // Flat.
Image& AddCard(SceneObject& parent, std::string name, const Box& box, Color color = theme::kNight);

Text& AddLabel(SceneObject& parent, const Box& box, std::string text, float size = 26,
               Color color = theme::kCream, Vec2 align = kMiddle);
// Outlined, so it reads on any ground.
Text& AddTitle(SceneObject& parent, const Box& box, std::string text, float size = 44, Color color = kWhite,
               Vec2 align = kMiddle);
// A key's cap on the point `anchor` of its parent, hidden in touch mode.
SceneObject& AddKeyHint(SceneObject& parent, KeyCode key, Vec2 anchor = kBottomRight, Vec2 offset = {-14, 6});
std::string KeyName(KeyCode key);

struct ButtonStyle {
  std::string label;
  Icon icon = Icon::None;
  Color color = theme::kSky;
  KeyCode hotkey = KeyCode::None;  // Shown as a hint.
  bool clicks = true;              // Off when its action plays a click of its own.
};

// Keep buttons 80 units or more each way, for fingers. Playtests find them by `name`.
Button& AddButton(SceneObject& parent, std::string name, const Box& box, const ButtonStyle& style,
                  Event<>::Callback onClick = {});
// A dark track; set the returned image's `fill`.
Image& AddBar(SceneObject& parent, std::string name, const Box& box, Color color = theme::kGo);
Slider& AddSlider(SceneObject& parent, std::string name, const Box& box, float value = 1);
Slider& AddGauge(SceneObject& parent, std::string name, const Box& box,
                 Color color = theme::kGo);                                       // Not dragged.
ScrollView& AddScrollRow(SceneObject& parent, std::string name, const Box& box);  // Add items to its content.

struct Panel {
  SceneObject& root;  // Starts switched off; activate it to open the panel.
  SceneObject& card;  // Add the contents here.
};

// Dims and blocks all under it, and frees the pointer. Its title sits across the card's top edge.
Panel AddPanel(SceneObject& parent, std::string name, std::string title, Vec2 size,
               Color ribbon = theme::kRose);

}  // namespace content::ui
