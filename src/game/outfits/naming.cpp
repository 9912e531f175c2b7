/*
 * Takes roles out of separated names and uses them to locate templates and to tell outfit
 * materials from skin. SecondPart does the splitting for both. The tint functions then write or
 * read numbered colours on outfit materials only.
 */
#include "game/outfits/naming.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace Pellam::ModularCharacters {
namespace {

std::string TintProperty(size_t index) { return Format("_Color_{}", index + 1); }

}  // namespace

// With '_' as separator, "A_Hat_03" and "A_Hat" both give "Hat", and a name without one gives an
// empty view. The result points into the caller's characters.
std::string_view SecondPart(std::string_view name, char separator) {
  const size_t first = name.find(separator);
  if (first == std::string_view::npos) return {};
  name.remove_prefix(first + 1);
  return name.substr(0, name.find(separator));
}

bool HasRole(const MaterialPtr& material, std::string_view role) {
  if (!material) return false;
  std::string_view name = material->name;
  // Left on, the suffix would become part of a two-part name's role and spoil the comparison.
  if (name.ends_with(kInstanceSuffix)) name.remove_suffix(kInstanceSuffix.size());
  return SecondPart(name) == role;
}

bool IsTintMaterial(const MaterialPtr& material) { return HasRole(material, "Outfit"); }
bool IsSkinMaterial(const MaterialPtr& material) { return HasRole(material, "Skin"); }

std::string TemplatePath(std::string_view name) {
  constexpr std::string_view kCopySuffix = "(Clone)";
  while (name.ends_with(kCopySuffix)) name.remove_suffix(kCopySuffix.size());
  return Format("{}/{}", SecondPart(name), name);
}

void ApplyTints(const SceneObject& piece, std::span<const Color> tints) {
  for (const Ref<Renderer>& renderer : piece.GetAllInChildren<Renderer>(Inactive::Include)) {
    for (int slot = 0; slot < renderer->materialCount(); ++slot) {
      // Checked on the shared material, so slots that are not tinted get no copy of their own.
      if (!IsTintMaterial(renderer->sharedMaterial(slot))) continue;
      for (size_t i = 0; i < tints.size(); ++i)
        renderer->ownMaterial(slot)->SetColor(TintProperty(i), tints[i]);
    }
  }
}

// Reads the first renderer found; without an outfit material the caller's colours stay as they
// were.
void ReadTints(const SceneObject& piece, std::span<Color> tints) {
  const Ref<Renderer> renderer = piece.GetInChildren<Renderer>(Inactive::Include);
  for (int slot = 0; renderer && slot < renderer->materialCount(); ++slot) {
    const MaterialPtr material = renderer->sharedMaterial(slot);
    if (!IsTintMaterial(material)) continue;
    for (size_t i = 0; i < tints.size(); ++i) tints[i] = material->GetColor(TintProperty(i));
  }
}

}  // namespace Pellam::ModularCharacters
