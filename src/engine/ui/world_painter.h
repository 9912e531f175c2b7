#pragma once

#include "engine/render/asset.h"
#include "engine/ui/ui_painter.h"

namespace engine {

// Paints into a flat mesh, which it makes or empties first.
class WorldPainter : public UiPainter {
 public:
  explicit WorldPainter(std::shared_ptr<Mesh>& mesh);

  static MaterialPtr SharedMaterial();
  static int AtlasEdition();  // A mesh painted under another edition has to be painted again.

  Patch PatchOf(const TexturePtr& texture, Vec2 shownSize) override;

 private:
  int GlyphPixels(float) const override { return 56; }
  void Emit(const TexturePtr& texture, const Corners& onSurface) override;

  Mesh* mesh_;
};

}  // namespace engine
