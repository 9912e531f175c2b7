/*
 * Turns pointer events into clicks, slider values and scroll offsets. A button acts on release, a
 * slider stores a value that Arrange copies to its parts at the next layout, and a scroll view
 * shifts its content's rectangle.
 */
#include "engine/ui/controls.h"

namespace engine {

void Button::Click() {
  if (!interactable) return;
  onFeedback();
  onClick();
}

void Button::OnPointerUp(const PointerEvent& event) {
  // Sliding off before letting go cancels the click, as does a press cut short.
  if (event.inside) Click();
}

Look Button::look() const {
  if (!interactable) return {disabledTint};
  if (pressed()) return {kWhite.Shaded(0.88f), 0.96f};
  return {kWhite, hovered() ? 1.035f : 1};
}

void Slider::SetValue(float value) {
  value = Clamp01(value);
  // NaN, as from 0 / 0 on a slider without width, equals nothing, so it needs its own test.
  if (value == value_ || std::isnan(value)) return;
  value_ = value;
  onChanged(value);
}

void Slider::Arrange() {
  if (fillImage) fillImage->fill = value_;
  if (handle) handle->anchorLow.x = handle->anchorHigh.x = value_;
}

void ScrollView::OnPointerHeld(const PointerEvent& event) {
  ScrollBy(horizontal ? -event.delta.x : event.delta.y, event.size);
}

void ScrollView::OnWheel(float notches, Vec2 size) {
  constexpr float kUnitsPerNotch = 60;
  ScrollBy(-notches * kUnitsPerNotch, size);
}

void ScrollView::ScrollBy(float units, Vec2 viewSize) {
  // Content 900 tall in a view of 600 hides 300, so its offset stays within 0 to 300; content that
  // fits cannot move.
  const Vec2 hidden = glm::max(content->size - viewSize, Vec2{});
  if (horizontal) {
    content->offset.x = Clamp(content->offset.x - units, -hidden.x, 0);
  } else {
    content->offset.y = Clamp(content->offset.y + units, 0, hidden.y);
  }
}

}  // namespace engine
