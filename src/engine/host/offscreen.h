#pragma once

#include <memory>
#include <string>

#include "engine/render/frame_stats.h"
#include "engine/render/texture.h"

namespace engine {

// Draws the current world without a display. One exists at a time; it may outlive worlds.
class Offscreen {
 public:
  // Null when there is no OpenGL ES 3; `problem` is then one line that says so.
  static std::unique_ptr<Offscreen> Open(std::string& problem);
  virtual ~Offscreen() = default;

  // Draws at the screen's size, and returns when the picture is finished. Call it as World::Step's
  // `draw`, or between frames for a picture without the overlay.
  virtual FrameStats Draw() = 0;
  virtual FrameStats Draw(int width, int height) = 0;
  virtual Texture ReadPixels() = 0;  // Of the last picture. See Texture::SavePng.
};

}  // namespace engine
