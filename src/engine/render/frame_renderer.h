#pragma once

#include <memory>

#include "engine/render/frame_stats.h"
#include "engine/render/texture.h"

namespace engine {

// Draws the current world. An OpenGL ES 3 context must be current for as long as it lives.
class FrameRenderer {
 public:
  enum class Output { Window, Memory };

  static std::unique_ptr<FrameRenderer> Create(Output output);
  // The widest or tallest picture that the current context can draw, in pixels.
  static int LargestSide();
  virtual ~FrameRenderer() = default;

  virtual FrameStats Draw(int width, int height) = 0;
  virtual void Finish() = 0;  // Waits until the picture is done.
  virtual Texture ReadPixels() = 0;
};

}  // namespace engine
