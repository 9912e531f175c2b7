/*
 * Draws depth as seen along the sun's direction into a square texture, and gives shading the
 * matrix that looks it up. Aim sets the matrix and texel width that Draw and Apply use, so it must
 * run before either. Draw then fills the texture, and Apply binds it.
 */
#include "engine/render/gl/shadow_map.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace engine::gl {
namespace {

constexpr float kCasterReach = 60;   // How far towards the sun something may stand and still cast a shadow.
constexpr float kDepthBias = 0.03f;  // Metres.

}  // namespace

ShadowMap::ShadowMap(int size) : size_(size) {
  BindTexture(kShadowUnit, depth_);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  SetFilters(GL_LINEAR, GL_LINEAR);
  SetWrap(GL_CLAMP_TO_EDGE);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
}

void ShadowMap::Aim(const Pose& eye, const Atmosphere& atmosphere) {
  const float radius = atmosphere.shadowDistance * 0.6f;
  const Quat toSunSpace = Inverse(LookRotation(atmosphere.sunDirection));
  // The square is 2 * radius wide: a shadowDistance of 50 gives a radius of 30, so 60 metres are
  // shared among size_ texels.
  texelWidth_ = 2 * radius / size_;
  // Moving by whole texels keeps the edges of shadows from crawling.
  const Vec3 centre =
      glm::round(toSunSpace * eye.TransformPoint(kForward * (radius * 0.65f)) / texelWidth_) * texelWidth_;
  viewProjection_ = glm::orthoLH_NO(-radius, radius, -radius, radius, -kCasterReach, kCasterReach) *
                    MakeMatrix(-centre, toSunSpace);
}

void ShadowMap::Draw(Painter& painter, const std::vector<const DrawItem*>& casters) {
  ViewUniforms view;
  view.viewProjection = viewProjection_;
  painter.SetView(view);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size_, size_);
  // glClear obeys the depth mask, so the depth state has to be set before the clear.
  Painter::SetDepth(true, true);
  Painter::SetBlend(Blend::Opaque);
  glClear(GL_DEPTH_BUFFER_BIT);
  for (const DrawItem* caster : casters) {
    Switch(GL_CULL_FACE, !caster->material->twoSided);
    painter.DrawFlat(*caster);
  }
}

void ShadowMap::Apply(ViewUniforms& view) const {
  // Scaling by 0.5 and adding 0.5 takes clip space's -1..1 to the texture's 0..1. Depth spans 120
  // metres, so the bias of 0.03 becomes 0.00025.
  const Vec3 middle(0.5f, 0.5f, 0.5f - kDepthBias / (2 * kCasterReach));
  view.worldToShadow = MakeMatrix(middle, kIdentity, Vec3(0.5f)) * viewProjection_;
  view.toSun.w = texelWidth_;
  BindTexture(kShadowUnit, depth_);
}

}  // namespace engine::gl
