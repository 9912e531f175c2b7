#pragma once

#include "engine/ui/pointer_handler.h"

namespace engine {

// Holds `key` while it is pressed, and looks pressed while that key is held by any means.
class TouchButton : public PointerHandler {
 public:
  explicit TouchButton(KeyCode key = KeyCode::None) : key(key) {}

  Look look() const override;
  void OnPointerDown(const PointerEvent&) override { Hold(key); }
  void OnPointerUp(const PointerEvent&) override { Hold(KeyCode::None); }
  void OnDisable() override { Hold(KeyCode::None); }

  KeyCode key;
  Look neutralLook;
  Look pressedLook{kWhite, 1.12f};

 private:
  void Hold(KeyCode next);

  Transient<KeyCode> held_;
};

// Feeds "Horizontal" and "Vertical" by how far from its centre it is held.
class TouchStick : public PointerHandler {
 public:
  void OnPointerDown(const PointerEvent& event) override { OnPointerHeld(event); }
  void OnPointerHeld(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  Ref<UiRect> knob;
  float reach = 70;  // Units from the centre to full tilt.
  float deadZone = 0.12f;
};

// Feeds "Mouse X" and "Mouse Y" by drags.
class TouchLookArea : public PointerHandler {
 public:
  void OnPointerHeld(const PointerEvent& event) override;

  float lookPerUnit = 0.1f;
};

}  // namespace engine
