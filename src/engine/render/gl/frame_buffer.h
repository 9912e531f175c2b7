#pragma once

#include <optional>

#include "engine/render/gl/gl_object.h"

namespace engine::gl {

// Colour, depth and stencil to draw into.
class FrameBuffer {
 public:
  // Draws into `colorTexture` if one is given.
  FrameBuffer(int width, int height, int samples = 0, GLuint colorTexture = 0);

  GLuint name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }

  void Bind() const;
  void CopyColorTo(GLuint target, int width, int height) const;  // Only one without samples can stretch.
  GLuint CopyOfDepth();  // A texture, so that it can be read while this is drawn into.

 private:
  struct DepthCopy {
    TextureName texture;
    FramebufferName framebuffer;
  };

  int width_, height_;
  FramebufferName name_;
  RenderbufferName color_, depth_;
  std::optional<DepthCopy> depthCopy_;
};

// Makes the buffer anew when its size has to change.
FrameBuffer& Sized(std::optional<FrameBuffer>& buffer, int width, int height, int samples = 0);

}  // namespace engine::gl
