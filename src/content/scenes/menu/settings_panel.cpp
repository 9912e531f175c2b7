/*
 * Builds the settings window and ties its controls to a settings manager on the window's root.
 * AddSetting lays out one row and returns its slider, which the manager keeps. The root goes back
 * to the caller, whose button activates it again after Done has deactivated it.
 */
#include "content/scenes/menu/menu.h"
#include "game/app/ads/show_medium_banner.h"
#include "game/app/services/settings_manager.h"

namespace content {

using namespace ui;

namespace {

// Icon, label and slider share one centre height, so a row is moved by y alone; the rows below are
// 90 units apart.
Slider& AddSetting(SceneObject& card, const std::string& name, Icon icon, float y) {
  AddIcon(card, Box::Centered({-262, y}, {46, 46}), icon, theme::kMist);
  AddLabel(card, Box::Centered({-135, y}, {170, 44}), name, 28, theme::kCream, kMiddleLeft);
  return AddSlider(card, name, Box::Centered({112, y}, {310, 80}));
}

}  // namespace

SceneObject& AddSettingsPanel(MainMenuUIManager& menu) {
  const Panel panel = AddPanel(menu.object(), "Settings panel", "Settings", {660, 500}, theme::kSky);
  SettingsManager& settings = panel.root.Add<SettingsManager>();
  settings.soundSlider = AddSetting(panel.card, "Sound", Icon::Sound, 140);
  settings.musicSlider = AddSetting(panel.card, "Music", Icon::Music, 50);
  settings.sensitivitySlider = AddSetting(panel.card, "Sensitivity", Icon::Eye, -40);
  panel.root.Add<ShowMediumBanner>();
  AddButton(panel.card, "About parkour", Box::At(kBottomLeft, {36, 36}, {330, 84}),
            {"About parkour", Icon::Help, theme::kPlum, KeyCode::None, false},
            Bind(menu, &MainMenuUIManager::GoToLink, std::string("https://en.wikipedia.org/wiki/Parkour")));
  AddButton(panel.card, "Done", Box::At(kBottomRight, {-36, 36}, {230, 84}),
            {"Done", Icon::Check, theme::kGo, KeyCode::Escape},
            Bind(panel.root, &SceneObject::SetActive, false));
  // The local Panel ends here, but its root belongs to the scene under the menu, so the returned
  // reference stays valid.
  return panel.root;
}

}  // namespace content
