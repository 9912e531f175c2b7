/*
 * Builds materials and keeps their named shader properties in a short list that is searched in
 * order. The names of the main colour and main texture lead to the public fields instead, so both
 * ways of setting them change the same value.
 */
#include "engine/render/material.h"

#include <tuple>

namespace engine {
namespace {

constexpr std::string_view kMainColor = "_Color";

}  // namespace

MaterialPtr Material::Lit(std::string name, Color color, TexturePtr texture) {
  auto material = std::make_shared<Material>();
  material->name = std::move(name);
  material->color = color;
  material->texture = std::move(texture);
  return material;
}

MaterialPtr Material::Unlit(std::string name, Color color, TexturePtr texture, Blend blend) {
  // Starts from the lit form, so a default added there reaches both kinds.
  MaterialPtr material = Lit(std::move(name), color, std::move(texture));
  material->lit = false;
  material->blend = blend;
  return material;
}

void Material::SetVector(std::string_view property, Vec4 value) {
  if (property == kMainColor) {
    color = {value.x, value.y, value.z, value.w};
  } else {
    // One entry holds both a vector and a texture, so setting either leaves the other as it was.
    FindOrAdd(property).value = value;
  }
}

void Material::SetTexture(std::string_view property, TexturePtr value) {
  (property == "_BaseMap" ? texture : FindOrAdd(property).texture) = std::move(value);
}

Color Material::GetColor(std::string_view property) const {
  // Going through GetVector lets the main colour's name work here too.
  const Vec4 value = GetVector(property);
  return {value.x, value.y, value.z, value.w};
}

Vec4 Material::GetVector(std::string_view property) const {
  if (property == kMainColor) return {color.r, color.g, color.b, color.a};
  const Property* found = Find(property);
  return found ? found->value : Vec4{};
}

TexturePtr Material::GetTexture(std::string_view property) const {
  if (property == "_BaseMap") return texture;
  const Property* found = Find(property);
  return found ? found->texture : nullptr;
}

// The tuples hold references, so nothing is copied. A new field that affects the look must be
// added to the list, or materials that differ in it will count as alike. Properties compare in the
// order they were first set.
bool Material::LooksLike(const Material& other) const {
  const auto look = [](const Material& m) {
    return std::tie(m.color, m.emission, m.texture, m.textureOffset, m.textureScale, m.surface, m.blend,
                    m.lit, m.fogged, m.twoSided, m.throughWalls, m.rim, m.dissolve, m.order, m.properties_);
  };
  return look(*this) == look(other);
}

const Material::Property* Material::Find(std::string_view property) const {
  const auto found = std::ranges::find(properties_, property, &Property::name);
  return found == properties_.end() ? nullptr : &*found;
}

// The reference holds until the next property is added, since the list may then move its entries.
Material::Property& Material::FindOrAdd(std::string_view property) {
  const auto found = std::ranges::find(properties_, property, &Property::name);
  return found != properties_.end() ? *found : properties_.emplace_back(Property{std::string(property)});
}

}  // namespace engine
