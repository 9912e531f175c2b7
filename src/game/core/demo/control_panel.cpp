/*
 * Loads the panel's saved state at creation, and on Enter flips, saves and redraws it.
 */
#include "game/core/demo/control_panel.h"

#include "engine/device/prefs.h"
#include "engine/input/input.h"

namespace Mirel_ParkourSystem {

void ControlPanel::OnCreate() {
  isActive = Prefs::GetInt(controlPanelKey);
  Refresh();
}

void ControlPanel::OnFrame() {
  if (!Input::KeyDown(KeyCode::Enter)) return;
  // Starts from what the image shows now, so a panel switched elsewhere still flips on the first
  // press.
  isActive = !image->activeSelf();
  Prefs::SetInt(controlPanelKey, isActive);
  Refresh();
}

void ControlPanel::Refresh() {
  image->SetActive(isActive != 0);
  text->text = Format("Click Enter to {} control panel", isActive ? "disable" : "enable");
}

}  // namespace Mirel_ParkourSystem
