#include "game/core/input/mobile_camera_input_controller.h"

#include <algorithm>

namespace Kelvo_ThirdPerson {

void MobileCameraInputController::OnPointerDown(const PointerEvent&) {
  if (currentTouchId != kNoTouch) return;
  const auto began = std::ranges::find(Input::touches(), TouchPhase::Began, &Touch::phase);
  if (began != Input::touches().end()) currentTouchId = began->fingerId;
}

void MobileCameraInputController::OnFrame() {
  locomotionInput->CameraInput = {};
  if (currentTouchId < 0 || Input::touches().empty()) return;
  const auto touch = std::ranges::find(Input::touches(), currentTouchId, &Touch::fingerId);
  if (touch == Input::touches().end() || touch->lifted()) return ResetTouch();
  if (touch->phase == TouchPhase::Moved) locomotionInput->CameraInput = touch->delta;
}

}  // namespace Kelvo_ThirdPerson
