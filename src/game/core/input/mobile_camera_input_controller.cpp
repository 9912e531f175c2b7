#include "game/core/input/mobile_camera_input_controller.h"

#include <algorithm>

namespace Kelvo_ThirdPerson {

// The finger that pressed here: another may have landed on the stick in the same frame.
void MobileCameraInputController::OnPointerDown(const PointerEvent& event) {
  if (currentTouchId == kNoTouch) currentTouchId = event.pointerId;
}

void MobileCameraInputController::OnFrame() {
  locomotionInput->CameraInput = {};
  if (currentTouchId < 0 || Input::touches().empty()) return;
  const auto touch = std::ranges::find(Input::touches(), currentTouchId, &Touch::fingerId);
  if (touch == Input::touches().end() || touch->lifted()) return ResetTouch();
  if (touch->phase == TouchPhase::Moved) locomotionInput->CameraInput = touch->delta;
}

}  // namespace Kelvo_ThirdPerson
