/*
 * Packs small pictures into one texture and remembers where each went. Copy and Letter look up
 * their key and, on a miss, make the picture and have Place put it on the current shelf, a row
 * filled from left to right, with new shelves above. Nothing is removed singly: after an overflow,
 * StartAgain empties it all, and patches handed out earlier no longer match the texture, which a
 * changed edition tells their holders.
 */
#include "engine/ui/paint/atlas.h"

#include "engine/ui/paint/font.h"

namespace engine {
namespace {

// Weighted by alpha, so that clear pixels do not darken the edge.
Pixel Average(const Texture& source, int left, int bottom, int span) {
  Vec3 sum;
  float weight = 0, alpha = 0;
  for (int y = bottom; y < bottom + span; ++y) {
    for (int x = left; x < left + span; ++x) {
      const Color color = ToColor(source.At(std::min(x, source.width - 1), std::min(y, source.height - 1)));
      // The small extra weight avoids dividing by zero where all pixels are clear. Two opaque
      // white pixels and two clear black ones average to nearly pure white at alpha 0.5.
      sum += Vec3(color.r, color.g, color.b) * (color.a + 1e-4f);
      weight += color.a + 1e-4f;
      alpha += color.a;
    }
  }
  return ToPixel({sum.x / weight, sum.y / weight, sum.z / weight, alpha / (span * span)});
}

Texture Shrunk(const Texture& source, int shrink) {
  // Leftover pixels are dropped: 10 wide shrunk by 4 gives 2. A source narrower than shrink still
  // gives one pixel, for which Average repeats the edge.
  Texture small("", std::max(source.width / shrink, 1), std::max(source.height / shrink, 1));
  for (int y = 0; y < small.height; ++y) {
    for (int x = 0; x < small.width; ++x) small.At(x, y) = Average(source, x * shrink, y * shrink, shrink);
  }
  return small;
}

// Place repeats a picture's edge outwards, so a clear edge lets filtered glyphs fade out instead
// of smearing.
Texture WithClearRim(const GlyphPicture& glyph) {
  Texture picture("", glyph.width + 2, glyph.height + 2, kWhite.WithAlpha(0));
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) picture.At(x + 1, y + 1).a = glyph.coverage[y * glyph.width + x];
  }
  return picture;
}

}  // namespace

// Smaller mipmap levels blend pixels from further apart, so they need a wider margin between
// neighbours.
Atlas::Atlas(int width, int height, bool mipmaps)
    : texture_(std::make_shared<Texture>("UI atlas", width, height, kWhite.WithAlpha(0))),
      margin_(mipmaps ? 4 : 1) {
  texture_->mipmaps = mipmaps;
  texture_->repeats = false;
}

const Patch& Atlas::White() {
  // Static, so its id and revision stay the same and each call after the first finds the same
  // copy.
  static const Texture white("White", 4, 4, kWhite);
  return Copy(white, 1);
}

const Patch& Atlas::Copy(const Texture& source, int shrink) {
  // The revision is in the key, so a changed source is copied anew; the old copy holds its space
  // until StartAgain.
  const auto [entry, added] = copies_.try_emplace({source.id(), source.revision(), shrink});
  if (added) entry->second = Place(Shrunk(source, shrink));
  return entry->second;
}

const Atlas::Glyph& Atlas::Letter(char32_t code, int pixelSize, float outlinePixels) {
  // Outlines are told apart by quarter pixels: 1.0 and 1.1 both become 4 and share the glyph drawn
  // first.
  const auto [entry, added] = glyphs_.try_emplace({code, pixelSize, RoundToInt(outlinePixels * 4)});
  if (added) {
    const GlyphPicture glyph = DrawGlyph(code, pixelSize, outlinePixels);
    // The rim adds a pixel on each side, so the corner moves back by one to keep the letter in
    // place.
    entry->second = {Place(WithClearRim(glyph)), glyph.corner - 1.0f,
                     Vec2(glyph.width + 2, glyph.height + 2)};
  }
  return entry->second;
}

void Atlas::StartAgain() {
  copies_.clear();
  glyphs_.clear();
  std::ranges::fill(texture_->pixels, ToPixel(kWhite.WithAlpha(0)));
  shelfX_ = shelfY_ = shelfHeight_ = 0;
  overflowed_ = false;
  ++edition_;
}

Patch Atlas::Place(const Texture& picture) {
  const int width = picture.width + 2 * margin_, height = picture.height + 2 * margin_;
  // At 2000 of 2048, a picture taking 62 does not fit, so a new shelf starts above the tallest
  // picture of this one.
  if (shelfX_ + width > texture_->width) {
    shelfY_ += shelfHeight_;
    shelfX_ = shelfHeight_ = 0;
  }
  overflowed_ |= width > texture_->width || shelfY_ + height >= texture_->height;
  // The blank patch is the texture's top corner, hence the strict height test above. Once set, the
  // flag blanks smaller pictures too, and those blanks stay in the maps until StartAgain.
  if (overflowed_) return {texture_, {1, 1}, {1, 1}};  // The top row stays clear.
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Clamping fills the margin with the nearest edge pixel, so filtering at the border does not
      // pick up a neighbour.
      texture_->At(shelfX_ + x, shelfY_ + y) = picture.At(std::clamp(x - margin_, 0, picture.width - 1),
                                                          std::clamp(y - margin_, 0, picture.height - 1));
    }
  }
  texture_->MarkChanged();
  const Vec2 whole(texture_->width, texture_->height), low(shelfX_ + margin_, shelfY_ + margin_);
  shelfX_ += width;
  shelfHeight_ = std::max(shelfHeight_, height);
  return {texture_, low / whole, (low + Vec2(picture.width, picture.height)) / whole};
}

}  // namespace engine
