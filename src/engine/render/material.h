#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/asset.h"

namespace engine {

enum class Blend { Opaque, Cutout, Alpha, Additive, Multiply };

// GLSL, in storage that lasts, that defines `vec4 Paint(vec4 color, vec2 uv)`: a point's colour before
// lighting, from its vertex colour. Its uniforms, whose names begin with "_", take the
// material's properties.
struct Surface {
  std::string_view perVertex;
  std::string_view perPixel;  // Far dearer. It is given what `perVertex` returned.

  bool operator==(const Surface&) const = default;
};

// The look of a surface: vertex colour, times `color`, times `texture`; then lit, plus `emission`.
class Material : public Asset<Material> {
 public:
  static MaterialPtr Lit(std::string name, Color color = kWhite, TexturePtr texture = nullptr);
  static MaterialPtr Unlit(std::string name, Color color = kWhite, TexturePtr texture = nullptr,
                           Blend blend = Blend::Opaque);

  // "_Color" and "_BaseMap" are other names of `color` and `texture`. A property that was never set reads as
  // zero.
  void SetFloat(std::string_view property, float value) { SetVector(property, {value, 0, 0, 0}); }
  void SetColor(std::string_view property, Color c) { SetVector(property, {c.r, c.g, c.b, c.a}); }
  void SetVector(std::string_view property, Vec4 value);
  void SetTexture(std::string_view property, TexturePtr value);
  float GetFloat(std::string_view property) const { return GetVector(property).x; }
  Color GetColor(std::string_view property) const;
  Vec4 GetVector(std::string_view property) const;
  TexturePtr GetTexture(std::string_view property) const;
  bool Has(std::string_view property) const { return Find(property) != nullptr; }

  bool transparent() const { return blend != Blend::Opaque && blend != Blend::Cutout; }
  bool LooksLike(const Material& other) const;  // Equal in all but name.

  std::string name;
  Color color = kWhite;
  Color emission = kBlack;
  TexturePtr texture;
  Vec2 textureOffset;
  Vec2 textureScale{1, 1};
  Surface surface;
  Blend blend = Blend::Opaque;
  bool lit = true;
  bool fogged = true;
  bool twoSided = false;
  bool throughWalls = false;  // Drawn last, over whatever is in front of it.
  float rim = 0;              // How much a lit surface brightens where it turns away from the eye.
  float dissolve = 0;  // The share of its pixels that is left out, in a fine pattern. Its shadow stays whole.
  int order = 0;       // Among transparent materials, lower ones are drawn first.

 private:
  struct Property {
    std::string name;
    Vec4 value;
    TexturePtr texture;

    bool operator==(const Property&) const = default;
  };

  const Property* Find(std::string_view property) const;
  Property& FindOrAdd(std::string_view property);

  std::vector<Property> properties_;
};

}  // namespace engine
