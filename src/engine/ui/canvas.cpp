/*
 * Lays out and paints the screen's UI once a frame just before drawing, and builds the mesh of UI
 * that stands in the world. Both paths walk a Layout from bottom to top and hand each element's
 * placement and tint to a painter before it paints. On screen the quads go to the shared Overlay
 * and their pictures to one atlas; if that overflows, the whole pass is done again with an empty
 * atlas.
 */
#include "engine/ui/canvas.h"

#include "engine/device/screen.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_system.h"
#include "engine/ui/world_painter.h"

namespace engine {
namespace {

class ScreenPainter : public UiPainter {
 public:
  using UiPainter::UiPainter;

  Patch PatchOf(const TexturePtr& texture, Vec2 shownSize) override {
    if (!texture) return atlas_.White();
    // A texture without pixels to copy, or one too large for the atlas, is drawn from itself with
    // its full 0 to 1 range.
    if (texture->pixels.empty() || std::max(texture->width, texture->height) > kLargestAtlasSprite)
      return {texture};
    // Doubles while the texture is far wider than it is shown. At scale 1, a 512 pixel texture
    // shown 100 units wide passes 170 and 340 but not 680, so shrink ends at 4 and the copy is 128
    // wide.
    int shrink = 1;
    while (shrink < 8 && texture->width >= 1.7f * shrink * shownSize.x * scale_) shrink *= 2;
    return atlas_.Copy(*texture, shrink);
  }

 private:
  int GlyphPixels(float fontSize) const override { return std::clamp(RoundToInt(fontSize * scale_), 4, 200); }

  // Keeps baselines on whole pixels, and so sharp.
  Vec2 SnappedPen(Vec2 pen) const override {
    const Vec2 onScreen = placement.ToSurface(pen);
    // Turned text has no pixel rows to snap to, and a placement flattened to zero cannot be mapped
    // back from the surface, so both keep their pen.
    const bool upright = placement.unitX.y == 0 && placement.unitX.x * placement.unitY.y != 0;
    return upright ? placement.ToLocal({onScreen.x, std::round(onScreen.y)}) : pen;
  }

  void Emit(const TexturePtr& texture, const Corners& corners) override {
    const auto vertex = [&](int i) {
      return Overlay::Vertex{corners[i].at, corners[i].uv, ToPixel(corners[i].color)};
    };
    Shared<Overlay>().AddQuad(texture, {vertex(0), vertex(1), vertex(2), vertex(3)});
  }

  float scale_ = Canvas::PixelsPerUnit();
};

void Paint(const PlacedElement& placed, UiPainter& painter) {
  painter.placement = placed.placement;
  painter.tint = placed.tint;
  placed.element->Paint(painter);
}

class ScreenDrawing : public System {
 public:
  void OnPhase(Phase phase) override {
    if (phase != Phase::BeforeDraw) return;
    if (!atlas_) atlas_ = std::make_unique<Atlas>(2048, 1024, false);
    const Layout layout = LayOutScreen();
    // The layout above has already read each look, so a look that depends on hovering shows this
    // frame's answer in the next one.
    Shared<PointerSystem>().NoteHover(layout);
    Draw(layout);
    if (!atlas_->overflowed()) return;
    atlas_->StartAgain();
    // The quads of the first pass point at places in the atlas that have just been given up. If
    // the second pass overflows as well, the flag stays set and the next frame starts again.
    Shared<Overlay>().Clear();
    Draw(layout);
  }

 private:
  void Draw(const Layout& layout) {
    ScreenPainter painter(*atlas_);
    for (const PlacedElement& placed : layout) {
      Shared<Overlay>().clip = placed.clip;
      Paint(placed, painter);
    }
    // The clip stays in force on the Overlay, so it is reset lest the last element's clip cut
    // quads added later.
    Shared<Overlay>().clip = {};
  }

  std::unique_ptr<Atlas> atlas_;  // A world that is never drawn needs none.
};

}  // namespace

float Canvas::PixelsPerUnit() {
  const UiMargins& margins = Shared<UiMargins>();
  // The margins add to the height that must fit. At 1920 by 1080 the scale is 1.5 without margins;
  // with 60 units of them it is 1080 / 780, about 1.38.
  const Vec2 fits = Screen().size() / (kCanvasSize + Vec2(0, margins.top + margins.bottom));
  return std::min(fits.x, fits.y);
}

void Canvas::OnEnable() {
  Listed::OnEnable();
  // The results are dropped: both calls are there to bring the systems into being, as a canvas
  // needs them to be pressed and drawn.
  Shared<PointerSystem>();
  Shared<ScreenDrawing>();
}

MeshPtr WorldCanvas::MeshFor(const Pose&) {
  WorldPainter painter(*mesh_);
  // Starting half the size below and left of zero centres it: 200 by 100 units at 0.01 metres
  // start at (-1, -0.5).
  const Placement surface{size * metresPerUnit * -0.5f, {metresPerUnit, 0}, {0, metresPerUnit}, size};
  for (const PlacedElement& placed : LayOut(object(), surface)) Paint(placed, painter);
  return (*mesh_)->indices.empty() ? nullptr : *mesh_;
}

Bounds WorldCanvas::bounds() const {
  return Transformed({kZero, Vec3(size * metresPerUnit * 0.5f, 0)}, matrix());
}

void WorldCanvas::OnEnable() {
  Renderer::OnEnable();
  SetMaterial(WorldPainter::SharedMaterial());
}

}  // namespace engine
