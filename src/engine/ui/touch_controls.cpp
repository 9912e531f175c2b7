/*
 * Turns presses on on-screen controls into virtual keys and axes of Input, so code reading Input
 * needs no separate path for touch.
 */
#include "engine/ui/touch_controls.h"

#include "engine/input/input.h"

namespace engine {

Look TouchButton::look() const { return Input::Key(key) ? pressedLook : neutralLook; }

void TouchButton::Hold(KeyCode next) {
  // Releases the key that was really pressed, which `held_` remembers, so changing `key` during a
  // press leaves none stuck.
  Input::HoldVirtualKey(std::exchange(*held_, next), false);
  Input::HoldVirtualKey(next, true);
}

void TouchStick::OnPointerHeld(const PointerEvent& event) {
  // With a reach of 70, a finger 35 units right of the centre gives a tilt of 0.5. Past the reach,
  // only the direction counts.
  const Vec2 tilt = ClampLength(Vec3((event.local - event.size * 0.5f) / reach, 0), 1);
  // The knob moves before the dead zone is tested, so it follows even small tilts that feed no
  // axis.
  if (knob) knob->offset = tilt * reach;
  if (Length(tilt) < deadZone) return;
  Input::AddVirtualAxis("Horizontal", tilt.x);
  Input::AddVirtualAxis("Vertical", tilt.y);
}

void TouchStick::OnPointerUp(const PointerEvent&) {
  if (knob) knob->offset = {};
}

void TouchLookArea::OnPointerHeld(const PointerEvent& event) {
  Input::AddVirtualAxis("Mouse X", event.delta.x * lookPerUnit);
  Input::AddVirtualAxis("Mouse Y", event.delta.y * lookPerUnit);
}

}  // namespace engine
