#pragma once

#include "engine/ui/pointer_handler.h"
#include "game/core/input/locomotion_input_manager.h"

namespace Kelvo_ThirdPerson {

// An area of the screen that turns a finger's drag, in pixels, into camera input. It replaces the mouse's
// value, so it must run after the input manager.
class MobileCameraInputController : public PointerHandler {
 public:
  void ResetTouch() { currentTouchId = kNoTouch; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { ResetTouch(); }
  void OnFrame() override;

  static constexpr int kNoTouch = -1;
  Ref<LocomotionInputManager> locomotionInput;
  int currentTouchId = kNoTouch;
};

}  // namespace Kelvo_ThirdPerson
