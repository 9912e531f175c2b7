#pragma once

#include "engine/math/vector.h"
#include "engine/scene/world.h"

namespace engine {

struct Resolution {
  int width = 0;
  int height = 0;

  bool operator==(const Resolution&) const = default;
};

// On a desktop the window is the screen. The host writes its size and density, and reads the rest.
struct ScreenState {
  int width = 1280;  // Of the window, in pixels.
  int height = 720;
  float dpi = 96;
  int qualityLevel = 2;     // 0 to 2; shadows from 1.
  int targetFrameRate = 0;  // 0 is no limit. Frames never outrun the display either way.
  int verticalSyncCount = 1;
  bool fullScreen = false;  // A wish that a desktop window ignores.
  bool keepAwake = false;

  Vec2 size() const { return Vec2(width, height); }

  // Of the 3D picture, which is stretched over the window; the UI stays sharp. It keeps the window's
  // shape, follows its size and never exceeds it.
  Resolution resolution() const;
  void SetResolution(Resolution wanted);

 private:
  float pictureScale_ = 1;
};

inline ScreenState& Screen() { return Shared<ScreenState>(); }

}  // namespace engine
