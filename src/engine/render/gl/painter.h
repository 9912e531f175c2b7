#pragma once

#include "engine/render/frame_stats.h"
#include "engine/render/gl/draw_item.h"
#include "engine/render/gl/gpu_assets.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/view_uniforms.h"

namespace engine::gl {

// What every pass draws with. It counts all that is drawn.
class Painter {
 public:
  void SetView(const ViewUniforms& view);

  void DrawShaded(const DrawItem& item, bool shadowed);
  // In one colour, with the caller's depth, stencil and culling. `outlineWidth` swells it, in clip units.
  void DrawFlat(const DrawItem& item, Color color = kWhite, Vec2 outlineWidth = {});
  void DrawRun(SubMesh run);                // Of the bound mesh.
  void DrawVertices(int first, int count);  // Triangles without indices.

  static void SetBlend(Blend blend);  // For colours that are already multiplied by their alpha.
  static void SetDepth(bool tests, bool writes);

  Programs programs;
  GpuAssets assets;
  FrameStats stats;

 private:
  void SetMaterial(const Program& program, const Material& material);
  void SetProperties(const Program& program, const Material& material);
  void DrawPlaced(const Program& program, const DrawItem& item, bool withHull);

  BufferName viewBuffer_;
  Color fogColor_;
};

}  // namespace engine::gl
