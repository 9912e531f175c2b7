/*
 * Paints an image as quads cut from one sprite. Paint works out how large the whole sprite would
 * be, asks the painter for a patch suited to that size, and then draws it in nine parts, as a
 * clockwise sweep or as one cropped rectangle. Brush carries the painter, patch and colours
 * through all three ways.
 */
#include "engine/ui/image.h"

#include "engine/ui/ui_painter.h"

namespace engine {
namespace {

// Draws parts of one sprite, given in the element's own units and as shares of the sprite.
struct Brush {
  UiPainter& painter;
  Patch patch;
  Color top, bottom;

  UiPainter::Corner Corner(Vec2 at, Vec2 share) const {
    // The blend runs over the element's full height, not the quad's, so neighbouring quads meet
    // without a step in colour.
    return {at, patch.Uv(share), Lerp(bottom, top, at.y / painter.size().y)};
  }

  void Quad(Vec2 low, Vec2 high, Vec2 shareLow, Vec2 shareHigh) const {
    if (high.x <= low.x || high.y <= low.y) return;
    painter.Quad(patch.texture,
                 {Corner(low, shareLow), Corner({low.x, high.y}, {shareLow.x, shareHigh.y}),
                  Corner(high, shareHigh), Corner({high.x, low.y}, {shareHigh.x, shareLow.y})});
  }

  // Corners keep their size while edges and middle stretch. A 64 unit sprite with border 16, drawn
  // 200 by 50, is cut at 0, 16, 184, 200 across and 0, 16, 34, 50 up, from shares 0, 0.25, 0.75,
  // 1. The border is held to half the size so that opposite corners cannot cross.
  void Sliced(Vec2 size, float border, Vec2 share) const {
    border = std::min({border, size.x / 2, size.y / 2});
    const Vec2 cuts[] = {{0, 0}, Vec2(border), size - border, size};
    const Vec2 shares[] = {{0, 0}, share, 1.0f - share, {1, 1}};
    for (int x = 0; x < 3; ++x) {
      for (int y = 0; y < 3; ++y) {
        Quad({cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}, {shares[x].x, shares[y].y},
             {shares[x + 1].x, shares[y + 1].y});
      }
    }
  }

  void Radial(Vec2 low, Vec2 size, float fill) const {
    constexpr float kEighth = 0.125f;
    const auto rim = [&](float turn) {
      const Vec2 ray{std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi)};
      // Dividing by the longer component stretches the ray to the edge of the square: a turn of
      // 0.125 lands on the top right corner, share (1, 1).
      const Vec2 share = kMiddle + ray * 0.5f / std::max(std::abs(ray.x), std::abs(ray.y));
      return Corner(low + share * size, share);
    };
    const UiPainter::Corner hub = Corner(low + size * 0.5f, kMiddle);
    // The square's corners lie on eighths of a turn, so each slice has a straight outer edge. A
    // fill of 0.3 gives slices to 0.125, 0.25 and 0.3, each a triangle made by naming the hub
    // twice.
    for (int eighth = 0; eighth * kEighth < fill; ++eighth) {
      painter.Quad(patch.texture,
                   {hub, rim(eighth * kEighth), rim(std::min((eighth + 1) * kEighth, fill)), hub});
    }
  }
};

// How large the whole sprite comes out in a rectangle of `room`.
Vec2 FittedSize(const Image& image, Vec2 room) {
  if (!image.sprite) return room;
  const Vec2 native = image.sprite->size, ratio = room / native;
  // Sliced sprites fill the room whatever this says; here it only tells PatchOf how finely the
  // corners are shown.
  if (image.sprite->border > 0) return native * image.borderScale;
  if (image.fit == Image::Fit::Stretch) return room;
  return native * (image.fit == Image::Fit::Inside ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y));
}

}  // namespace

void Image::SetNativeSize() {
  if (sprite) Get<UiRect>()->size = sprite->size;
}

void Image::Paint(UiPainter& painter) const {
  const Vec2 room = painter.size(), whole = FittedSize(*this, room);
  // Leaving here keeps unseen sprites out of the atlas and zero sizes out of the divisions below.
  if (color.a <= 0 || fill <= 0 || room.x <= 0 || room.y <= 0) return;
  const Brush brush{painter, painter.PatchOf(sprite ? sprite->texture : nullptr, whole), color,
                    color * bottomTint};
  const Vec2 filled{Clamp01(fill), 1};
  if (sprite && sprite->border > 0) {
    // The fill narrows the whole panel instead of cutting it off, so a partly filled bar keeps its
    // right-hand corners.
    return brush.Sliced(room * filled, sprite->border * borderScale, sprite->border / sprite->size);
  }
  // Cover crops evenly: a 100 by 50 sprite in a room of 200 by 200 has a whole of 400 by 200, so
  // cropped is (0.25, 0) and its middle half is shown. Inside leaves cropped at zero and centres
  // the picture through low.
  const Vec2 shown = glm::min(room, whole), low = (room - shown) * 0.5f,
             cropped = (1.0f - shown / whole) * 0.5f;
  if (fillKind == FillKind::Radial && fill < 1) return brush.Radial(low, shown, fill);
  brush.Quad(low, low + shown * filled, cropped, cropped + shown / whole * filled);
}

}  // namespace engine
