#pragma once

#include "engine/render/gl/painter.h"
#include "engine/render/overlay.h"

namespace engine::gl {

class OverlayPass {
 public:
  OverlayPass();

  // Stretches an overlay made for a screen of `screenSize` over the bound buffer of `outputSize`.
  void Draw(Painter& painter, const Overlay& overlay, Vec2 screenSize, Vec2 outputSize);

 private:
  VertexArrayName layout_;
  BufferName vertices_;
};

}  // namespace engine::gl
