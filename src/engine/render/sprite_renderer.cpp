/*
 * Builds a single quad straight in world space for the eye that asks, which is why matrix() is the
 * identity. The mesh object is reused from call to call.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/quad.h"
#include "engine/render/shader_files.h"

namespace engine {

SpriteRenderer::SpriteRenderer(TexturePtr texture, Vec2 size) : size(size) {
  const MaterialPtr material = Material::Unlit("Sprite", kWhite, std::move(texture), Blend::Alpha);
  material->twoSided = true;
  SetMaterial(material);
  castsShadows = receivesShadows = false;
}

Surface SpriteRenderer::RadialFill() { return {.perPixel = embedded::EngineShader("radial_fill.glsl")}; }

MeshPtr SpriteRenderer::MeshFor(const Pose& eye) {
  const Quat facing = facesEye ? eye.rotation : rotation();
  const Vec2 half = size * Vec2(object().scale()) * 0.5f;
  AddQuad(Emptied(*mesh_), position(), facing * kRight * half.x, facing * kUp * half.y, color);
  return *mesh_;
}

Bounds SpriteRenderer::bounds() const {
  // Half the diagonal on each axis holds the quad whichever way it faces: 3 by 4 metres gives 2.5.
  return {position(), Vec3(Length(size * Vec2(object().scale())) / 2)};
}

}  // namespace engine
