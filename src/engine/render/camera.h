#pragma once

#include <array>

#include "engine/math/color.h"
#include "engine/math/matrix.h"
#include "engine/render/asset.h"
#include "engine/render/listed.h"
#include "engine/scene/layers.h"

namespace engine {

// Looks along its object's forward. Screen points are pixels of the window from its bottom left.
class Camera : public Listed<Camera> {
 public:
  enum class Background { Sky, Color, Keep };  // Keep draws over the cameras before it.

  // The enabled camera tagged "MainCamera" that was enabled last, else the first that draws to the screen.
  static Ref<Camera> Main();

  Vec2 pixelSize() const;
  float aspect() const;
  Ray ScreenPointToRay(Vec2 point) const;     // From the near plane.
  Vec3 WorldToScreenPoint(Vec3 point) const;  // z is the depth in metres, negative behind the camera.
  Mat4 ViewProjection(float aspect) const;

  float fieldOfView = 60;      // Vertical.
  float orthographicSize = 0;  // Half the height in metres; above 0 there is no perspective.
  float nearClip = 0.1f;
  float farClip = 600;
  LayerMask layers = kAllLayers;
  std::array<float, kLayerCount> layerCullDistances{};  // 0 is the far clip.
  int depth = 0;                                        // Lower cameras are drawn first.
  Background background = Background::Sky;
  Color backgroundColor = kBlack;
  bool shadows = true;  // Only a camera that fills the screen has any.
  TexturePtr target;    // A Texture::RenderTarget to draw into in place of the screen.
};

}  // namespace engine
