/*
 * Holds the per-view values handed to the shaders, so its layout has to agree with theirs.
 */
#pragma once

#include "engine/math/matrix.h"
#include "engine/render/environment.h"

namespace engine::gl {

// The block View of shaders/view.glsl.
struct ViewUniforms {
  ViewUniforms() = default;
  ViewUniforms(const Mat4& viewProjection, const Pose& eyePose, const Atmosphere& atmosphere);

  Mat4 viewProjection, worldToShadow;
  // toSun.w starts at 0; ShadowMap::Apply puts the width of a shadow texel there.
  Vec4 eye, toSun;
  Color sunColor, ambientAbove, ambientBelow, fogColor;
  Vec4 fogPlane;
  // Position, then one over the range.
  Vec4 lightPlaces[PointLight::kMostAtOnce];
  Color lightColors[PointLight::kMostAtOnce];
  glm::ivec4 lightCount;
};

}  // namespace engine::gl
