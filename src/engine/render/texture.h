#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/asset.h"

namespace engine {

struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

inline Pixel ToPixel(Color color) {
  const auto byte = [](float value) { return static_cast<uint8_t>(Clamp01(value) * 255 + 0.5f); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}
inline Color ToColor(Pixel p) { return {p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, p.a / 255.0f}; }

// Pixels with straight alpha. Row 0 lies at v = 0, the bottom of the picture.
class Texture : public Asset<Texture> {
 public:
  Texture() = default;
  Texture(std::string name, int width, int height, Color fill = kClear);

  // One for a camera to draw into. It has no pixels of its own to read.
  static std::shared_ptr<Texture> RenderTarget(std::string name, int width, int height);

  Pixel& At(int x, int y) { return pixels[y * width + x]; }
  Pixel At(int x, int y) const { return pixels[y * width + x]; }
  bool SavePng(const std::string& path) const;  // A failure is logged as an error.

  std::string name;
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
  bool repeats = true;  // Otherwise its edge pixels stretch on.
  bool mipmaps = true;  // Switch it off for a picture that changes often or is shown at its own size.
  bool smooth = true;
};

}  // namespace engine
