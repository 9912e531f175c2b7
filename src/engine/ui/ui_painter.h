#pragma once

#include <array>

#include "engine/ui/paint/atlas.h"
#include "engine/ui/ui_rect.h"

namespace engine {

// What elements paint with, in their own units from their bottom left corner.
class UiPainter {
 public:
  struct Corner {
    Vec2 at;
    Vec2 uv;
    Color color;
  };
  using Corners = std::array<Corner, 4>;  // Clockwise.

  explicit UiPainter(Atlas& atlas) : atlas_(atlas) {}
  virtual ~UiPainter() = default;

  Vec2 size() const { return placement.size; }
  // Where to find a picture that is to be shown `shownSize` large; plain white without one.
  virtual Patch PatchOf(const TexturePtr& texture, Vec2 shownSize) = 0;
  void Quad(const TexturePtr& texture, Corners corners);
  void Letter(char32_t code, Vec2 pen, float fontSize, float outline, Color color);

  Placement placement;
  Color tint = kWhite;

 protected:
  static constexpr int kLargestAtlasSprite = 256;

  virtual int GlyphPixels(float fontSize) const = 0;
  virtual Vec2 SnappedPen(Vec2 pen) const { return pen; }
  virtual void Emit(const TexturePtr& texture, const Corners& onSurface) = 0;

  Atlas& atlas_;
};

}  // namespace engine
