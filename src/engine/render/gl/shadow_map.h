#pragma once

#include "engine/render/gl/painter.h"

namespace engine::gl {

// The sun's view of a square of the world in front of the eye.
class ShadowMap {
 public:
  explicit ShadowMap(int size);

  int size() const { return size_; }
  const Mat4& viewProjection() const { return viewProjection_; }

  void Aim(const Pose& eye, const Atmosphere& atmosphere);
  void Draw(Painter& painter, const std::vector<const DrawItem*>& casters);
  void Apply(ViewUniforms& view) const;  // Binds the map for shading.

 private:
  int size_;
  TextureName depth_;
  FramebufferName framebuffer_;
  Mat4 viewProjection_;
  float texelWidth_ = 0;
};

}  // namespace engine::gl
