#pragma once

#include "engine/scene/component.h"

namespace engine {

// Points of a rectangle as shares of it, from its bottom left.
constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
constexpr Vec2 kMiddleLeft{0, 0.5f}, kMiddle{0.5f, 0.5f}, kMiddleRight{1, 0.5f};
constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};

// Where a rectangle lies in its parent's, in canvas units with y up.
struct Box {
  Vec2 anchorLow = kMiddle, anchorHigh = kMiddle;  // Apart, they stretch it with its parent.
  Vec2 pivot = kMiddle;
  Vec2 offset;             // Of the pivot from its anchor.
  Vec2 size;               // Added to the span between the anchors.
  bool fullBleed = false;  // Its parent counts as the whole window, margins included.

  // Its own `anchor` point lies `offset` from the same point of its parent.
  static constexpr Box At(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {anchor, anchor, anchor, offset, size};
  }
  static constexpr Box Centered(Vec2 offset, Vec2 size) { return At(kMiddle, offset, size); }
  static constexpr Box Fill(float insetX = 0, float insetY = 0) {
    return {kBottomLeft, kTopRight, kMiddle, {0, 0}, {-2 * insetX, -2 * insetY}};
  }
  static constexpr Box FullScreen() { return {kBottomLeft, kTopRight, kMiddle, {0, 0}, {0, 0}, true}; }
};

// Gives an object below a canvas its rectangle; without one it fills its parent's. The object's local
// position (x, y), roll and scale apply on top, about the pivot, so property clips can animate it.
class UiRect : public Component, public Box {
 public:
  explicit UiRect(const Box& box = {}) : Box(box) {}
};

// A rectangle as laid out on its canvas's surface: for a screen canvas, in window pixels.
struct Placement {
  Vec2 origin;  // Its bottom left corner.
  Vec2 unitX{1, 0}, unitY{0, 1};
  Vec2 size;  // In canvas units.

  Vec2 ToSurface(Vec2 local) const { return origin + unitX * local.x + unitY * local.y; }
  Vec2 ToLocal(Vec2 point) const;
  Vec2 center() const { return ToSurface(size * 0.5f); }
  bool Contains(Vec2 point) const;
  Placement Child(const Box& box) const;
  Placement Turned(Vec2 pivot, Vec2 scale, float degrees) const;
};

}  // namespace engine
