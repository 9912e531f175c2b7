#pragma once

#include "engine/scene/event.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class Button : public PointerHandler {
 public:
  void Click();  // As the player would: nothing happens unless it is interactable.

  void OnPointerUp(const PointerEvent& event) override;
  void OnHotkey() override { Click(); }
  Look look() const override;

  Event<> onClick;
  Event<> onFeedback;  // Just before onClick, and untouched by code that clears that.
  Color disabledTint{0.62f, 0.62f, 0.68f};
};

// A value from 0 to 1, dragged along its width.
class Slider : public PointerHandler {
 public:
  float value() const { return value_; }
  void SetValue(float value);  // Raises onChanged when it differs.

  void Arrange() override;
  void OnPointerDown(const PointerEvent& event) override { OnPointerHeld(event); }
  void OnPointerHeld(const PointerEvent& event) override { SetValue(event.local.x / event.size.x); }

  Event<float> onChanged;
  Ref<Image> fillImage;  // Both may be left out.
  Ref<UiRect> handle;

 private:
  float value_ = 0;
};

// Shows its rectangle of `content`, which is anchored at the left or the top and follows drags and the wheel.
class ScrollView : public PointerHandler {
 public:
  bool clipsChildren() const override { return true; }
  bool scrolls() const override { return true; }
  void OnPointerHeld(const PointerEvent& event) override;
  void OnWheel(float notches, Vec2 size) override;

  Ref<UiRect> content;
  bool horizontal = false;

 private:
  void ScrollBy(float units, Vec2 viewSize);
};

}  // namespace engine
