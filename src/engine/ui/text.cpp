/*
 * Sets lettering into lines and paints it letter by letter, both for canvas elements and for
 * meshes in the world. Both kinds share PaintLines(), which expects a block measured in multiples
 * of the font size. Text tries smaller sizes until the block fits its rectangle, while WorldText
 * paints once into a mesh and keeps it until its lettering or the atlas edition changes.
 */
#include "engine/ui/text.h"

#include "engine/ui/paint/font.h"
#include "engine/ui/ui_painter.h"
#include "engine/ui/world_painter.h"

namespace engine {
namespace {

constexpr float kShrinkStep = 0.92f;
constexpr float kSmallestShrink = 0.4f;

void PaintLines(UiPainter& painter, const Lettering& lettering, const TextBlock& block, float fontSize) {
  const Vec2 room = painter.size();
  // Height of the block's upper edge: in a room 100 high, a block 40 high with align.y 0.5 gives
  // 30 + 40 = 70, and baselines are measured down from there.
  const float top = (room.y - block.size.y * fontSize) * lettering.align.y + block.size.y * fontSize;
  const auto pass = [&](float outline, Color color) {
    for (const TextBlock::Line& line : block.lines) {
      const Vec2 start{(room.x - line.width * fontSize) * lettering.align.x, top - line.baseline * fontSize};
      for (const TextBlock::Letter& letter : line.letters) {
        painter.Letter(letter.code, start + Vec2(letter.x * fontSize, 0), fontSize, outline, color);
      }
    }
  };
  // The outline goes first for the whole block, so that no letter's outline covers its neighbour's
  // fill. It takes on the alpha of the fill colour, so both fade together.
  if (lettering.outline > 0)
    pass(lettering.outline, lettering.outlineColor * kWhite.WithAlpha(lettering.color.a));
  pass(0, lettering.color);
}

}  // namespace

void Text::Paint(UiPainter& painter) const {
  // Wrapping is redone at each size, since smaller letters get more room per line. From 28 the
  // tries go 28, 25.76, 23.7 and so on, and the first below 11.2 is painted whether it fits or
  // not. A size of zero paints nothing.
  for (float size = fontSize; size > 0; size *= kShrinkStep) {
    const Vec2 room = painter.size() / size;
    const TextBlock block = SetInLines(text, room.x, lineSpacing);
    // A lone line has to fit in width only, so a low rectangle does not shrink it.
    const bool fits = block.size.x <= room.x && (block.size.y <= room.y || block.lines.size() == 1);
    if (fits || size < fontSize * kSmallestShrink) return PaintLines(painter, *this, block, size);
  }
}

MeshPtr WorldText::MeshFor(const Pose& eye) {
  // Noted on every call, even when the mesh is kept, because matrix() reads it to face the eye.
  built_->eyeRotation = eye.rotation;
  const Lettering& lettering = *this;
  // The atlas edition counts as well as the lettering: the mesh holds texture coordinates into the
  // atlas, which go stale when its contents are replaced.
  if (built_->atlasEdition != WorldPainter::AtlasEdition() || built_->lettering != lettering) {
    WorldPainter painter(built_->mesh);
    PaintLines(painter, lettering, SetInLines(text, kInfinity, lineSpacing), fontSize);
    built_->lettering = lettering;
    built_->atlasEdition = WorldPainter::AtlasEdition();
  }
  return built_->mesh->indices.empty() ? nullptr : built_->mesh;
}

Mat4 WorldText::matrix() const {
  return MakeMatrix(position(), facesEye ? built_->eyeRotation : rotation(), object().scale());
}

// The reach is the distance from the object's position to the farthest corner of the mesh's
// bounds, so the box holds however the text is turned. Until a current mesh exists, it is
// estimated from the byte count: 10 bytes at size 1 and spacing 1.2 give 12.
Bounds WorldText::bounds() const {
  const bool current = built_->mesh && built_->lettering == static_cast<const Lettering&>(*this);
  const float reach = current ? Length(Abs(built_->mesh->bounds().center) + built_->mesh->bounds().extents)
                              : fontSize * lineSpacing * text.size();
  return {position(), Vec3(reach * Length(object().scale()))};
}

void WorldText::OnEnable() {
  Renderer::OnEnable();
  SetMaterial(WorldPainter::SharedMaterial());
}

}  // namespace engine
