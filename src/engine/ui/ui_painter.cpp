/*
 * Carries quads and letters from an element's own units to the surface through the current
 * placement and tint, then hands them to the subclass's Emit().
 */
#include "engine/ui/ui_painter.h"

namespace engine {

void UiPainter::Quad(const TexturePtr& texture, Corners corners) {
  for (Corner& corner : corners) corner = {placement.ToSurface(corner.at), corner.uv, corner.color * tint};
  Emit(texture, corners);
}

void UiPainter::Letter(char32_t code, Vec2 pen, float fontSize, float outline, Color color) {
  // The glyph is drawn in the atlas at `pixels` high and scaled back by fontSize / pixels, so a
  // size of 28 from a 56-pixel glyph halves its corner and size.
  const int pixels = GlyphPixels(fontSize);
  const Atlas::Glyph& glyph = atlas_.Letter(code, pixels, outline * pixels);
  pen = SnappedPen(pen);
  const auto corner = [&](Vec2 share) {
    return Corner{pen + (glyph.corner + glyph.size * share) * (fontSize / pixels), glyph.patch.Uv(share),
                  color};
  };
  Quad(glyph.patch.texture, {corner(kBottomLeft), corner(kTopLeft), corner(kTopRight), corner(kBottomRight)});
}

}  // namespace engine
