/*
 * Builds render targets out of renderbuffers or a caller's texture, and copies them with blits.
 * The constructor and CopyOfDepth leave this buffer bound for drawing, while CopyColorTo leaves
 * its target bound, so a caller that goes on drawing here has to call Bind again. Sized replaces
 * the whole object, which ends the names and references taken from it before.
 */
#include "engine/render/gl/frame_buffer.h"

namespace engine::gl {

FrameBuffer::FrameBuffer(int width, int height, int samples, GLuint colorTexture)
    : width_(width), height_(height) {
  const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  // Attaching acts on the bound framebuffer, so this comes first.
  Bind();
  attach(depth_, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
  if (colorTexture) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture, 0);
  } else {
    attach(color_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  }
}

void FrameBuffer::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, name_);
  glViewport(0, 0, width_, height_);
}

void FrameBuffer::CopyColorTo(GLuint target, int width, int height) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, name_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
  // At equal size each pixel maps to one pixel, and filtering has nothing to add.
  const GLenum filter = width == width_ && height == height_ ? GL_NEAREST : GL_LINEAR;
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width, height, GL_COLOR_BUFFER_BIT, filter);
}

GLuint FrameBuffer::CopyOfDepth() {
  // Made on the first request, so buffers whose depth is not read pay nothing.
  if (!depthCopy_) {
    depthCopy_.emplace();
    BindTexture(kDepthUnit, depthCopy_->texture);
    // A depth blit needs the same format on both sides, and accepts only GL_NEAREST.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH24_STENCIL8, width_, height_);
    SetFilters(GL_NEAREST, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, depthCopy_->framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, depthCopy_->texture,
                           0);
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, name_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, depthCopy_->framebuffer);
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT,
                    GL_NEAREST);
  // The blit left the copy as the draw target; without this the next draw would land there.
  Bind();
  return depthCopy_->texture;
}

FrameBuffer& Sized(std::optional<FrameBuffer>& buffer, int width, int height, int samples) {
  if (!buffer || buffer->width() != width || buffer->height() != height)
    buffer.emplace(width, height, samples);
  return *buffer;
}

}  // namespace engine::gl
