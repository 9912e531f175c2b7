/*
 * Keeps the 3D picture's size as a fraction of the window, taken from the wished width: 640 on a
 * 1280x720 window gives 0.5, so 640x360.
 */
#include "engine/device/screen.h"

namespace engine {

Resolution ScreenState::resolution() const {
  return {std::max(1, RoundToInt(width * pictureScale_)), std::max(1, RoundToInt(height * pictureScale_))};
}

void ScreenState::SetResolution(Resolution wanted) {
  constexpr float kSmallestScale = 0.25f;
  if (wanted.width <= 0 || wanted.height <= 0) return;
  pictureScale_ = Clamp(static_cast<float>(wanted.width) / width, kSmallestScale, 1);
}

}  // namespace engine
