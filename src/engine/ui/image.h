#pragma once

#include <memory>

#include "engine/render/asset.h"
#include "engine/ui/ui_element.h"

namespace engine {

struct Sprite {
  TexturePtr texture;
  Vec2 size;         // Its native size, in canvas units.
  float border = 0;  // In canvas units. Above 0 it is cut in nine, and its corners keep their size.
};

using SpritePtr = std::shared_ptr<const Sprite>;

// Shows a sprite, or plain colour without one.
class Image : public UiElement {
 public:
  enum class FillKind { Horizontal, Radial };  // From the left; clockwise from the top.
  enum class Fit { Stretch, Inside, Cover };   // The last two keep the sprite's shape.

  explicit Image(SpritePtr sprite = nullptr, Color color = kWhite)
      : sprite(std::move(sprite)), color(color) {}

  void SetNativeSize();

  bool stopsPointer() const override { return blocksPointer; }
  void Paint(UiPainter& painter) const override;

  SpritePtr sprite;
  Color color;
  Color bottomTint = kWhite;  // Shades it from top to bottom.
  float fill = 1;
  FillKind fillKind = FillKind::Horizontal;
  Fit fit = Fit::Stretch;
  float borderScale = 1;
  bool blocksPointer = false;
};

}  // namespace engine
