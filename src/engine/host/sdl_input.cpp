/*
 * Translates SDL events into InputFeed calls. FeedInput picks a helper by event type; the helpers
 * turn scancodes and buttons into KeyCodes, and SDL's top-down coordinates into pixels counted
 * from the bottom. Positions depend on the Screen size, so that must be up to date before events
 * are fed.
 */
#include "engine/host/sdl_input.h"

#include "engine/device/screen.h"
#include "engine/input/input_feed.h"

namespace engine {
namespace {

KeyCode After(KeyCode first, int steps) { return static_cast<KeyCode>(static_cast<int>(first) + steps); }

// Goes by a key's place on the board, not its letter, so WASD keeps its shape on other layouts.
// The ranges need A to Z and Digit1 to Digit9 to be consecutive in KeyCode. Zero is handled apart
// because SDL puts it after 9.
KeyCode KeyAt(SDL_Scancode place) {
  if (place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z) return After(KeyCode::A, place - SDL_SCANCODE_A);
  if (place >= SDL_SCANCODE_1 && place <= SDL_SCANCODE_9)
    return After(KeyCode::Digit1, place - SDL_SCANCODE_1);
  switch (place) {
    case SDL_SCANCODE_0: return KeyCode::Digit0;
    case SDL_SCANCODE_SPACE: return KeyCode::Space;
    case SDL_SCANCODE_TAB: return KeyCode::Tab;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return KeyCode::Enter;
    case SDL_SCANCODE_ESCAPE: return KeyCode::Escape;
    case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
    case SDL_SCANCODE_F1: return KeyCode::F1;
    case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
    case SDL_SCANCODE_RSHIFT: return KeyCode::RightShift;
    case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
    case SDL_SCANCODE_RCTRL: return KeyCode::RightControl;
    case SDL_SCANCODE_LALT: return KeyCode::LeftAlt;
    case SDL_SCANCODE_UP: return KeyCode::Up;
    case SDL_SCANCODE_DOWN: return KeyCode::Down;
    case SDL_SCANCODE_LEFT: return KeyCode::Left;
    case SDL_SCANCODE_RIGHT: return KeyCode::Right;
    default: return KeyCode::None;
  }
}

KeyCode KeyOfButton(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return KeyCode::MouseLeft;
    case SDL_BUTTON_RIGHT: return KeyCode::MouseRight;
    case SDL_BUTTON_MIDDLE: return KeyCode::MouseMiddle;
    default: return KeyCode::None;
  }
}

void FeedKey(KeyCode key, bool down) {
  if (key != KeyCode::None) InputFeed::Key(key, down);
}

void FeedPointer(int x, int y) {
  // In relative mode the pointer is captured and only its movement counts. Otherwise y is flipped:
  // in a window 720 high, row 0 becomes 719 and row 719 becomes 0.
  if (!SDL_GetRelativeMouseMode()) InputFeed::MouseTo(Vec2(x, Screen().height - 1 - y));
}

void FeedFinger(const SDL_TouchFingerEvent& finger) {
  const int id = static_cast<int>(finger.fingerId);
  // SDL gives fingers as fractions of the window: y 0.25 in a height of 720 becomes 540.
  const Vec2 position = Vec2(finger.x, 1 - finger.y) * Screen().size();
  if (finger.type == SDL_FINGERDOWN) InputFeed::TouchDown(id, position);
  if (finger.type == SDL_FINGERMOTION) InputFeed::TouchMove(id, position);
  if (finger.type == SDL_FINGERUP) InputFeed::TouchUp(id);
}

}  // namespace

void FeedInput(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return FeedKey(KeyAt(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // The position goes first, so that the press is applied with the pointer already where the
      // click was made.
      FeedPointer(event.button.x, event.button.y);
      return FeedKey(KeyOfButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
    case SDL_MOUSEMOTION:
      FeedPointer(event.motion.x, event.motion.y);
      return InputFeed::MouseBy(Vec2(event.motion.xrel, -event.motion.yrel));
    case SDL_MOUSEWHEEL: return InputFeed::Wheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return FeedFinger(event.tfinger);
  }
}

}  // namespace engine
