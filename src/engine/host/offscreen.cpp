/*
 * Draws frames into memory through a hidden SDL window, which is there to carry the OpenGL ES
 * context.
 */
#include "engine/host/offscreen.h"

#include "engine/device/screen.h"
#include "engine/host/sdl_context.h"
#include "engine/render/frame_renderer.h"

namespace engine {
namespace {

class SdlOffscreen final : public Offscreen {
 public:
  explicit SdlOffscreen(std::unique_ptr<SdlContext> context) : context_(std::move(context)) {}

  FrameStats Draw() override { return Draw(Screen().width, Screen().height); }

  FrameStats Draw(int width, int height) override {
    const FrameStats stats = renderer_->Draw(width, height);
    renderer_->Finish();
    return stats;
  }

  Texture ReadPixels() override { return renderer_->ReadPixels(); }

 private:
  // Declared before the renderer, so the context exists when the renderer is created and outlives
  // it on destruction.
  std::unique_ptr<SdlContext> context_;
  std::unique_ptr<FrameRenderer> renderer_ = FrameRenderer::Create(FrameRenderer::Output::Memory);
};

}  // namespace

std::unique_ptr<Offscreen> Offscreen::Open(std::string& problem) {
  // The window's size does not limit the picture, which goes to memory at the size given to Draw.
  auto context = SdlContext::Open(SdlContext::Kind::Offscreen, "", {16, 16, true}, problem);
  return context ? std::make_unique<SdlOffscreen>(std::move(context)) : nullptr;
}

}  // namespace engine
