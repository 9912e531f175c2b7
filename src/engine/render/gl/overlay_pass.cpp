/*
 * Uploads the overlay's vertices in one go, then draws its batches in their given order, each with
 * its own texture and clip rectangle. Later batches cover earlier ones, since depth is neither
 * tested nor written.
 */
#include "engine/render/gl/overlay_pass.h"

namespace engine::gl {
namespace {

using Vertex = Overlay::Vertex;

void SetScissor(const Overlay::Clip& clip, Vec2 screenSize, Vec2 outputSize) {
  const auto toOutput = [&](Vec2 point) {
    return glm::ivec2(glm::round(glm::clamp(point / screenSize, 0.0f, 1.0f) * outputSize));
  };
  // Both corners are rounded, not the size, so neighbouring clips meet without a gap. On a screen
  // 1000 wide and an output 2000 wide, 100 to 300 becomes x 200, width 400. An inverted clip gets
  // size 0, as glScissor refuses negatives.
  const glm::ivec2 low = toOutput(clip.low), size = glm::max(toOutput(clip.high) - low, 0);
  glScissor(low.x, low.y, size.x, size.y);
}

}  // namespace

OverlayPass::OverlayPass() {
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  SetAttribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
  SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

void OverlayPass::Draw(Painter& painter, const Overlay& overlay, Vec2 screenSize, Vec2 outputSize) {
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, overlay.vertices().size() * sizeof(Vertex), overlay.vertices().data(),
               GL_STREAM_DRAW);
  Painter::SetDepth(false, false);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that it adds up as coverage: 0.5 over an empty pixel gives 0.5,
  // not 0.25.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  for (const Overlay::Batch& batch : overlay.batches()) {
    painter.programs.Use("overlay.glsl", batch.texture ? kTextured : 0u).Set("uScreenSize", screenSize);
    if (batch.texture) painter.assets.Bind(batch.texture, kMainUnit);
    SetScissor(batch.clip, screenSize, outputSize);
    painter.DrawVertices(batch.first, batch.count);
  }
  // Left on, it would also cut off later clears and blits.
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine::gl
