#pragma once

#include <string>

#include "engine/render/renderer.h"
#include "engine/ui/ui_element.h"

namespace engine {

// UTF-8 words and how they are set.
struct Lettering {
  std::string text;
  float fontSize = 28;
  Color color = kWhite;
  Vec2 align = kMiddle;
  float outline = 0;  // Its width, as a share of the font size.
  Color outlineColor = kBlack;
  float lineSpacing = 1.2f;

  bool operator==(const Lettering&) const = default;
};

// Wraps at spaces, and shrinks when that does not make it fit its rectangle.
class Text : public UiElement, public Lettering {
 public:
  explicit Text(Lettering lettering = {}) : Lettering(std::move(lettering)) {}

  void Paint(UiPainter& painter) const override;
};

// Lettering in the world, its size in metres and its `align` point on the object. It reads the right way
// when seen along the object's forward.
class WorldText : public Renderer, public Lettering {
 public:
  explicit WorldText(Lettering lettering = {}) : Lettering(std::move(lettering)) {}

  MeshPtr MeshFor(const Pose& eye) override;
  Mat4 matrix() const override;
  Bounds bounds() const override;
  void OnEnable() override;

  bool facesEye = false;

 private:
  struct Built {
    std::shared_ptr<Mesh> mesh;
    Lettering lettering;
    int atlasEdition = 0;
    Quat eyeRotation;
  };

  Transient<Built> built_;
};

}  // namespace engine
