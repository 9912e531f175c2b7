#pragma once

#include "game/core/camera/camera_controller.h"
#include "game/core/input/mobile_camera_input_controller.h"

namespace Kelvo_ThirdPerson {

// Captures the pointer for looking, and switches between the mouse and the touch area. The two count in
// different units, so the camera's profiles get the sensitivity of whichever is in use.
class LookMode : public Component {
 public:
  void OnStart() override { Input::SetPointerLock(cameraController->lockCursor); }
  void OnFrame() override;

  Ref<CameraController> cameraController;
  Ref<MobileCameraInputController> touchArea;  // May be left out.
  float mouseSensitivity = 1.5f;
  float degreesPerScreenHeight = 150;  // Of a finger's drag.
};

}  // namespace Kelvo_ThirdPerson
