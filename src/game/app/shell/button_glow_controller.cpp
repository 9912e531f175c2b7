/*
 * Lights the glow of the chosen button, puts out the others and stores the choice as an index.
 * `glows` is built on creation in the order of `buttonData`, and the methods use one index for
 * both, so the lists must keep the same length and order.
 */
#include "game/app/shell/button_glow_controller.h"

#include "engine/device/prefs.h"
#include "game/app/shell/main_menu_ui_manager.h"

void ButtonGlowController::OnCreate() {
  glows.clear();
  for (const ButtonData& data : buttonData) glows.emplace_back(data.button->object().children().at(0));
}

void ButtonGlowController::OnStart() {
  DisableAllGlows();
  if (!buttonData.empty() && !buttonData.front().isLocked) glows.front()->SetActive(true);
  // Each start goes back to the first button, whatever was stored before.
  Prefs::SetInt(setPrefOnClick, 0);
  for (int i = 0; i < std::ssize(buttonData); ++i) {
    // `i` is captured by value, so each handler keeps its own button's index.
    buttonData[i].button->onClick.Subscribe(*this, [this, i] { OnButtonPressed(i); });
    if (checkLockSystem) UpdateLockVisual(i);
  }
}

void ButtonGlowController::OnButtonPressed(int index) {
  DisableAllGlows();
  glows.at(index)->SetActive(true);
  if (const auto menu = MainMenuUIManager::Instance()) menu->PlayClickSFX();
  Prefs::SetInt(setPrefOnClick, index);
}

void ButtonGlowController::LockButton(int index) {
  buttonData.at(index).isLocked = true;
  UpdateLockVisual(index);
  // Unlocking does not light the glow again; that takes a press.
  glows.at(index)->SetActive(false);
}

void ButtonGlowController::UnlockButton(int index) {
  buttonData.at(index).isLocked = false;
  UpdateLockVisual(index);
}

void ButtonGlowController::UpdateLockVisual(int index) {
  const ButtonData& data = buttonData.at(index);
  if (data.lockIcon) data.lockIcon->SetActive(false);
  data.button->interactable = true;
}

void ButtonGlowController::DisableAllGlows() {
  for (const auto& glow : glows) glow->SetActive(false);
}
