#pragma once

#include "engine/math/color.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class UiPainter;

// How an element changes its object and everything below it.
struct Look {
  Color tint = kWhite;  // With no alpha it is neither seen nor pressed.
  float scale = 1;
};

// A component that takes part in a canvas. Parents lie under their children, earlier under later.
class UiElement : public Component {
 public:
  virtual void Arrange() {}  // Before its object is placed.
  virtual Look look() const { return {}; }
  virtual bool clipsChildren() const { return false; }
  virtual bool stopsPointer() const { return false; }
  virtual void Paint(UiPainter& /*painter*/) const {}
};

// Fades or hides its object and everything below it.
class UiGroup : public UiElement {
 public:
  enum class Shown { Always, WithTouch, WithKeyboard };

  explicit UiGroup(Shown shown = Shown::Always) : shown(shown) {}

  Look look() const override;

  float alpha = 1;
  Shown shown;
};

// An open panel: nothing under it can be pressed, and the pointer is free while it shows.
class Modal : public UiElement {
 public:
  bool stopsPointer() const override { return true; }
  void OnEnable() override;
  void OnDisable() override;
};

// Springs up to its size, in real time, whenever it is shown.
class UiPop : public UiElement {
 public:
  Look look() const override;
  void OnEnable() override;

 private:
  float shownAt_ = 0;
};

// Lines up its active children, left to right or top to bottom, and takes their length as its own.
class UiStack : public UiElement {
 public:
  enum class Direction { Row, Column };

  explicit UiStack(Direction direction = Direction::Row, float spacing = 12)
      : direction(direction), spacing(spacing) {}

  void Arrange() override;

  Direction direction;
  float spacing;
};

}  // namespace engine
