#pragma once

#include "engine/math/color.h"
#include "engine/render/listed.h"

namespace engine {

struct Atmosphere {
  Vec3 sunDirection{0.45f, -0.8f, 0.4f};  // The way its light travels.
  // A surface is lit by the ambient colour for its tilt, plus the sun's where that reaches it.
  Color sunColor{0.41f, 0.35f, 0.24f};
  Color ambientAbove{0.69f, 0.73f, 0.84f};
  Color ambientBelow{0.70f, 0.65f, 0.66f};
  Color skyTop = Rgb(0x3D8FE8);
  Color skyHorizon = Rgb(0xCFEBFA);  // Also the colour of the fog, and of all below the horizon.
  Color sunDisc = Rgb(0xFFF6D8);     // Its alpha fades it.
  float fogStart = 50;
  float fogEnd = 320;
  float shadowDistance = 36;  // Shadows reach about this far from the camera; less is sharper.
};

// The scene's light and sky. The one enabled last holds; without any it is a clear day.
class Environment : public Listed<Environment>, public Atmosphere {
 public:
  Environment() = default;
  explicit Environment(const Atmosphere& atmosphere) : Atmosphere(atmosphere) {}

  static Atmosphere Current() { return All().empty() ? Atmosphere{} : *All().back(); }
};

// Lights vertices, so a wide surface needs some near it. The kMostAtOnce nearest the camera shine.
class PointLight : public Listed<PointLight> {
 public:
  static constexpr int kMostAtOnce = 8;

  PointLight() = default;
  PointLight(Color color, float range, float intensity = 1)
      : color(color), range(range), intensity(intensity) {}

  Color color = kWhite;
  float range = 8;
  float intensity = 1;
};

}  // namespace engine
