#pragma once

#include "engine/render/renderer.h"

namespace engine {

// A flat picture centred on its object, which reads the right way when seen along the object's forward.
// It starts with an unlit, transparent material of its own that holds the texture.
class SpriteRenderer : public Renderer {
 public:
  SpriteRenderer() : SpriteRenderer(nullptr, {1, 1}) {}
  SpriteRenderer(TexturePtr texture, Vec2 size);

  // Shows only the share "_Fill" of the material, clockwise from the top.
  static Surface RadialFill();

  MeshPtr MeshFor(const Pose& eye) override;
  Mat4 matrix() const override { return {}; }
  Bounds bounds() const override;

  Vec2 size;  // Metres.
  Color color = kWhite;
  bool facesEye = false;

 private:
  Transient<std::shared_ptr<Mesh>> mesh_;
};

}  // namespace engine
