/*
 * Refreshes the look sensitivity every frame, so a value set elsewhere in the default or an
 * override profile does not last.
 */
#include "game/core/camera/look_mode.h"

#include "engine/device/screen.h"

namespace Kelvo_ThirdPerson {

void LookMode::OnFrame() {
  const bool touching = touchArea && Input::touchMode();
  if (touchArea) touchArea->SetEnabled(touching);
  // On a screen 1000 high, 150 degrees per height make 0.15 per unit.
  const float sensitivity = touching ? degreesPerScreenHeight / Screen().size().y : mouseSensitivity;
  cameraController->defaultSettings->sensitivity = sensitivity;
  for (OverrideSettings& entry : cameraController->overrideCameraSettings)
    entry.settings->sensitivity = sensitivity;
}

}  // namespace Kelvo_ThirdPerson
