/*
 * Paints the pale base shapes of panels, buttons and round controls, each once and shared from
 * then on. Shapes whose corners must keep their size carry a border for slicing; discs and rings
 * are plain sprites. Both kinds count two pixels to a unit by default.
 */
#include "content/art/ui/theme.h"

#include "content/art/painter.h"

namespace content::theme {
namespace {

Painter Blank(std::string name, int pixels) { return {std::move(name), pixels, pixels, kWhite.WithAlpha(0)}; }

// The border is in units, not pixels, so it is half as many as the corner takes up in the texture.
SpritePtr Sliced(Painter& painter, float border) {
  const TexturePtr texture = painter.Finish();
  return std::make_shared<const Sprite>(
      Sprite{texture, Vec2(texture->width, texture->height) / 2.0f, border});
}

}  // namespace

SpritePtr SpriteOf(TexturePtr texture, float pixelsPerUnit) {
  // Measured first, because the next line moves the texture away.
  const Vec2 size = Vec2(texture->width, texture->height) / pixelsPerUnit;
  return std::make_shared<const Sprite>(Sprite{std::move(texture), size});
}

SpritePtr RoundedSprite() {
  // A corner of a third of 96 pixels is 32, or 16 units, which is the border given.
  static const auto sprite = Sliced(Blank("Rounded", 96).Rect(kMiddle, {1, 1}, kWhite, 1 / 3.0f), 16);
  return sprite;
}

SpritePtr RaisedSprite() {
  // Painted from the outline inwards. The white face spans 0.15 to 0.95 of the height and the
  // darker layer under it starts at 0.05; the strip between them is the lip.
  static const auto sprite = Sliced(Blank("Raised", 128)
                                        .Rect(kMiddle, {0.99f, 0.99f}, kWhite.Shaded(0.22f), 0.33f)
                                        .Rect(kMiddle, {0.9f, 0.9f}, kWhite.Shaded(0.64f), 0.285f)
                                        .Rect({0.5f, 0.55f}, {0.9f, 0.8f}, kWhite, 0.285f)
                                        .Rect({0.5f, 0.525f}, {0.86f, 0.75f}, kWhite.Shaded(0.93f), 0.27f),
                                    28);
  return sprite;
}

SpritePtr FrameSprite() {
  // Erasing the inner 0.8 leaves a rim a tenth of the width: 9.6 pixels, or 4.8 units.
  static const auto sprite = Sliced(Blank("Frame", 96)
                                        .Rect(kMiddle, {1, 1}, kWhite, 1 / 3.0f)
                                        .Erasing()
                                        .Rect(kMiddle, {0.8f, 0.8f}, kWhite, 0.24f),
                                    16);
  return sprite;
}

SpritePtr DiscSprite() {
  // A radius just short of 0.5 keeps the edge off the texture's border.
  static const auto sprite = SpriteOf(Blank("Disc", 256).Disc(kMiddle, 0.49f, kWhite).Finish());
  return sprite;
}

SpritePtr RingSprite() {
  static const auto sprite = SpriteOf(Blank("Ring", 256).Ring(kMiddle, 0.465f, 0.05f, kWhite).Finish());
  return sprite;
}

}  // namespace content::theme
