/*
 * Builds the yard's screen overlay: the character's touch controls, a strip of key hints, a help
 * card and a Home button. Keyboard and touch versions are put on separate layers, and both help
 * columns are drawn from the same table.
 */
#include "content/art/ui/touch_widgets.h"
#include "content/scenes/yard/yard.h"
#include "content/templates/character.h"
#include "engine/scene/scenes.h"
#include "game/core/demo/control_panel.h"

namespace content {
namespace {

using namespace ui;

// An empty control means that the action has no entry in that column.
struct HelpLine {
  const char *keys, *touch, *action;
};

constexpr HelpLine kHelp[] = {
    {"W A S D", "Stick", "Move, climb along and up"},         {"Mouse", "Drag", "Look around"},
    {"Space", "Jump", "Jump, vault, grab, leap from a hang"}, {"E", "Drop", "Drop off an edge, let go"},
    {"Q", "Leap", "Leap from a hang, where you steer"},       {"Shift", "Sprint", "Sprint"},
    {"Tab", "Walk", "Switch between walking and running"},    {"Esc", "", "Free the mouse"},
    {"2, 1, P", "", "Slow motion, full speed, start again"},
};

// The member pointer chooses which control is listed, so one loop serves both columns.
void AddHelpColumn(SceneObject& layer, const char* HelpLine::*control) {
  float y = -66;
  for (const HelpLine& line : kHelp) {
    // Skipped before y moves, so no gap is left.
    if (!*(line.*control)) continue;
    AddLabel(layer, Box::At(kTopLeft, {16, y}, {130, 30}), line.*control, 20, theme::kGold, kMiddleRight);
    AddLabel(layer, Box::At(kTopLeft, {164, y}, {370, 30}), line.action, 20, theme::kCream, kMiddleLeft);
    // Seven touch rows at 39 take about the same height as nine keyboard rows at 30, and both fit
    // the card of 356.
    y -= control == &HelpLine::touch ? 39 : 30;
  }
}

SceneObject& AddHelpCard(SceneObject& canvas) {
  SceneObject& card =
      AddPlate(canvas, "Help panel", Box::At(kTopLeft, {20, -20}, {550, 356}), theme::kNight.WithAlpha(0.96f))
          .object();
  AddTitle(card, Box::At(kTop, {0, -12}, {400, 46}), "Controls", 32);
  AddHelpColumn(AddKeyboardLayer(card), &HelpLine::keys);
  AddHelpColumn(AddTouchLayer(card), &HelpLine::touch);
  return card;
}

void AddHelp(SceneObject& canvas) {
  SceneObject& strip =
      AddPlate(AddKeyboardLayer(canvas), "Hints", Box::At(kBottom, {0, 14}, {900, 42})).object();
  AddLabel(strip, Box::At(kMiddleLeft, {20, 0}, {480, 36}),
           "WASD: move    Mouse: look    Space: jump    E: drop", 19, theme::kCream, kMiddleLeft);
  // The panel is handed the label on the strip, empty at first, and the help card. The touch
  // button is bound to Enter.
  auto& panel = canvas.Add<Mirel_ParkourSystem::ControlPanel>();
  panel.text =
      AddLabel(strip, Box::At(kMiddleRight, {-20, 0}, {360, 36}), "", 19, theme::kGold, kMiddleRight);
  panel.image = AddHelpCard(canvas);
  AddTouchButton(AddTouchLayer(canvas), "Help", Box::At(kTopRight, {-124, -20}, {88, 88}), KeyCode::Enter,
                 Icon::Help);
}

}  // namespace

void AddYardHud(const Character& character) {
  SceneObject& canvas = AddCanvas("Yard HUD");
  AddCharacterTouchControls(canvas, character);
  AddHelp(canvas);
  // Slow motion can be on when the player leaves, so normal speed is restored before the menu
  // loads.
  AddButton(canvas, "Home", Box::At(kTopRight, {-20, -20}, {88, 88}),
            {.icon = Icon::Home, .hotkey = KeyCode::M}, [] {
              Time::SetScale(1);
              Scenes::Load("Menu");
            });
}

}  // namespace content
