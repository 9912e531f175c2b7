#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/key_code.h"
#include "engine/math/vector.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  Vec2 delta;  // Since the last frame.

  bool lifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

// What the player does this frame. Positions are window pixels from the bottom left corner, y up.
// A press shorter than a frame is held for one frame and released in the next.
namespace Input {

// These hear the keyboard, the mouse and the on-screen controls alike.
bool Key(KeyCode key);
bool KeyDown(KeyCode key);
bool KeyUp(KeyCode key);
bool DeviceKeyDown(KeyCode key);  // Deaf to the on-screen controls.
bool AnyKeyDown();                // A key, a mouse button or a new touch.

// "Horizontal" and "Vertical" (WASD, the arrows, the stick) lie in -1..1, and Axis eases the keys in and
// out. "Mouse X" and "Mouse Y" count a tenth of each pixel moved, and are 0 while the pointer is freed.
// Any other name is a fault.
float Axis(std::string_view name);
float AxisRaw(std::string_view name);

// "Jump" is the space bar from the start. Reading a button that was never defined is a fault.
void DefineButton(std::string name, std::vector<KeyCode> keys);
bool Button(std::string_view name);
bool ButtonDown(std::string_view name);
bool ButtonUp(std::string_view name);

Vec2 mousePosition();
float wheel();  // Notches this frame; positive is away from the player.
const std::vector<Touch>& touches();

// In touch mode the on-screen controls show and the pointer is never captured. A finger turns it on and
// a mouse click turns it off, unless it is forced: then the mouse plays one finger.
bool touchMode();
void ForceTouchMode(bool forced);

// Asks for the pointer to be hidden and used for looking, until the scene ends. Escape frees it until
// Recapture; so does every open panel, and a suspended world.
void SetPointerLock(bool locked);
bool pointerCaptured();
void Recapture();
void PanelOpened();
void PanelClosed();

// Forgets this frame's presses, so that the one that closed an overlay does nothing behind it.
void SwallowPresses();

// For on-screen controls. Holds of one key nest; an axis value lasts for the frame it is added in.
void HoldVirtualKey(KeyCode key, bool held);
void AddVirtualAxis(std::string_view name, float value);

}  // namespace Input
}  // namespace engine
