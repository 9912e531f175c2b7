/*
 * Draws a frame in three steps: the scene at the screen's chosen resolution, a stretched copy of
 * it to the output, and the overlay on top at the output's full size. The output is the window or
 * a buffer in memory, and ReadPixels reads back whatever the last Draw left there. The members
 * create GL objects, so a context must be current before Create is called.
 */
#include <algorithm>

#include "engine/device/screen.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/gl/overlay_pass.h"
#include "engine/render/gl/scene_pass.h"

namespace engine {
namespace gl {
namespace {

// Multisampling is nearly free on a graphics chip, and halves the frame rate without one.
int AffordableSamples() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // A string_view cannot be made from null, which glGetString returns on failure.
  const std::string_view driver = name ? name : "";
  return driver.find("llvmpipe") != driver.npos || driver.find("softpipe") != driver.npos ? 0 : 4;
}

class GlFrameRenderer final : public FrameRenderer {
 public:
  // A surface drawn again at the same depth passes the test.
  explicit GlFrameRenderer(Output output) : output_(output) { glDepthFunc(GL_LEQUAL); }

  FrameStats Draw(int width, int height) override {
    // A window can shrink to nothing, but the buffers and the scale need at least one pixel.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    painter_.stats = {};
    DrawPicture().CopyColorTo(OutputName(), width_, height_);
    DrawOverlay();
    painter_.assets.ForgetEnded();
    return painter_.stats;
  }

  void Finish() override { glFinish(); }

  Texture ReadPixels() override {
    Texture picture("Screenshot", width_, height_);
    glBindFramebuffer(GL_FRAMEBUFFER, OutputName());
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // Blending leaves partial alpha behind, which would show as holes in a saved picture.
    for (Pixel& pixel : picture.pixels) pixel.a = 255;
    return picture;
  }

 private:
  // Name 0 is the window. The other is asked for each time, as Sized may have replaced it.
  GLuint OutputName() { return output_ == Output::Window ? 0 : Sized(memory_, width_, height_).name(); }

  FrameBuffer& DrawPicture() {
    // With a resolution 960 wide on a screen 1920 wide the scale is 0.5, so a 1280x720 output is
    // drawn at 640x360.
    const float scale = static_cast<float>(Screen().resolution().width) / Screen().width;
    const int width = std::max(RoundToInt(width_ * scale), 1),
              height = std::max(RoundToInt(height_ * scale), 1);
    FrameBuffer& drawn = Sized(drawn_, width, height, samples_);
    scene_.Draw(drawn);
    if (samples_ == 0) return drawn;
    // Samples are resolved at equal size first, because only the resolved buffer can be stretched
    // by Draw.
    drawn.CopyColorTo(Sized(resolved_, width, height).name(), width, height);
    return *resolved_;
  }

  void DrawOverlay() {
    Overlay& overlay = Shared<Overlay>();
    glBindFramebuffer(GL_FRAMEBUFFER, OutputName());
    glViewport(0, 0, width_, height_);
    overlay_.Draw(painter_, overlay, Screen().size(), Vec2(width_, height_));
    overlay.Clear();
  }

  Output output_;
  int samples_ = AffordableSamples();
  int width_ = 1, height_ = 1;
  // Stays above scene_, which is built from it.
  Painter painter_;
  ScenePass scene_{painter_};
  OverlayPass overlay_;
  std::optional<FrameBuffer> drawn_, resolved_, memory_;
};

}  // namespace
}  // namespace gl

std::unique_ptr<FrameRenderer> FrameRenderer::Create(Output output) {
  return std::make_unique<gl::GlFrameRenderer>(output);
}

int FrameRenderer::LargestSide() {
  GLint renderbuffer = 0, viewport[2] = {};
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
  // A frame needs both storage and a viewport of its size, so the tightest limit counts.
  return std::min({renderbuffer, viewport[0], viewport[1]});
}

}  // namespace engine
