/*
 * Turns the sign with the camera and measures how long a watched video keeps its item unlocked.
 * InteractableItem fills the ring and starts the countdown; when the time runs out, the item is
 * locked again here.
 */
#include "game/modes/crowd/items/ad_canvas_intractable.h"

#include "engine/render/camera.h"
#include "game/modes/crowd/hud/ui_manager.h"
#include "game/modes/crowd/items/interactable_item.h"

void ADCanvasIntractable::OnStart() {
  AdTextState(false);
  FillAmount(0);
}

void ADCanvasIntractable::OnFrame() {
  if (const Ref<Camera> camera = Camera::Main())
    object().SetRotation(LookRotation(position() - camera->position()));
  if (!adTimeIsRunning) return;
  adWaitTimeInSeconds += Time::delta();
  ShowTimeLeft();
  if (adWaitTimeInSeconds <= adwaitTime) return;
  adTimeIsRunning = false;
  ForgetFocus();
  AdTextState(false);
  interractable->isRewardedAdUnlock = true;
}

void ADCanvasIntractable::StartAdWaitTime() {
  // A second call while the time is running changes nothing, so it can't extend it.
  if (std::exchange(adTimeIsRunning, true)) return;
  adWaitTimeInSeconds = 0;
  AdTextState(true);
  ShowTimeLeft();
}

// The request goes too: its video may never have been shown.
void ADCanvasIntractable::ForgetFocus() {
  adFocusWaitTime = 0;
  adCalled = false;
  FillAmount(0);
}

void ADCanvasIntractable::AdTextState(bool state) {
  fillImage->object().parent()->Get<Image>()->SetEnabled(!state);
  fillImage->SetEnabled(!state);
  adIcon->SetEnabled(!state);
  adTimeText->SetEnabled(state);
}

void ADCanvasIntractable::ShowTimeLeft() {
  // Fractions are cut off: with 299.5 seconds left it reads 04:59.
  SetAdText(UIManager::SecToTimeString(static_cast<int>(std::max(adwaitTime - adWaitTimeInSeconds, 0.0f))));
}
