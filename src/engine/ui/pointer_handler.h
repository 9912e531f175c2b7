#pragma once

#include "engine/input/key_code.h"
#include "engine/ui/ui_element.h"

namespace engine {

struct PointerEvent {
  static constexpr int kMouse = -1;

  int pointerId = kMouse;  // Else a finger's id.
  Vec2 local;              // In the handler's units, from its bottom left corner.
  Vec2 delta;              // Since the last frame, in canvas units.
  Vec2 size;               // Of the handler.
  bool inside = true;      // False when off it, when covered by another, and when the press was cut short.
};

// An element whose rectangle can be pressed. The pointer that presses it stays with it until it lifts.
class PointerHandler : public UiElement {
 public:
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  virtual void OnPointerHeld(const PointerEvent& /*event*/) {}  // Every frame between the two.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  virtual void OnHotkey() {}
  virtual void OnWheel(float /*notches*/, Vec2 /*size*/) {}
  // Whether it takes over drags that begin on handlers below it, and the wheel over them.
  virtual bool scrolls() const { return false; }

  bool stopsPointer() const override { return true; }
  bool pressed() const;
  bool hovered() const;

  bool interactable = true;
  KeyCode hotkey = KeyCode::None;  // Works while the handler could be pressed; the game then does not see it.
};

}  // namespace engine
