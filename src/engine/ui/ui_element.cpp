/*
 * Works out how elements change the look of their subtree, and how a stack places its children
 * before layout.
 */
#include "engine/ui/ui_element.h"

#include "engine/input/input.h"
#include "engine/scene/time.h"

namespace engine {

Look UiGroup::look() const {
  // The comparison of two booleans covers both remaining modes: WithTouch shows when touch mode is
  // on, WithKeyboard when it is off.
  const bool visible = shown == Shown::Always || (shown == Shown::WithTouch) == Input::touchMode();
  return {kWhite.WithAlpha(visible ? alpha : 0)};
}

// Opening and closing are reported in pairs, so Input hears of each panel that goes.
void Modal::OnEnable() { Input::PanelOpened(); }
void Modal::OnDisable() { Input::PanelClosed(); }

Look UiPop::look() const {
  constexpr float kSeconds = 0.22f, kGrowth = 0.12f, kOvershoot = 2.2f;
  const float left = 1 - Clamp01((Time::unscaledNow() - shownAt_) / kSeconds);
  // `left` runs from 1 to 0. The scale starts at 0.88, passes 1 to reach 1.018 when `left` is 0.5,
  // and settles at 1.
  return {kWhite, 1 - kGrowth * left * left * ((kOvershoot + 1) * left - kOvershoot)};
}

void UiPop::OnEnable() { shownAt_ = Time::unscaledNow(); }

void UiStack::Arrange() {
  const bool row = direction == Direction::Row;
  float length = 0;
  for (const SceneObject* child : object().children()) {
    const Ref<UiRect> rect = child->activeSelf() ? child->Get<UiRect>() : nullptr;
    if (!rect) continue;
    rect->anchorLow = rect->anchorHigh = kMiddle + (row ? Vec2(-0.5f, 0) : Vec2(0, 0.5f));
    rect->pivot = kMiddle;
    rect->offset = row ? Vec2(length + rect->size.x / 2, 0) : Vec2(0, -length - rect->size.y / 2);
    // `!row` picks the axis: x for a row, y for a column. Two children 100 wide with spacing 12
    // get centres at 50 and 162, and the stack becomes 212 long.
    length += rect->size[!row] + spacing;
  }
  Get<UiRect>()->size[!row] = std::max(length - spacing, 0.0f);
}

}  // namespace engine
