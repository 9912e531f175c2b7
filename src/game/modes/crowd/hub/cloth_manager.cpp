/*
 * Finds outfit templates by the name of a copy and makes new copies from them: loose items to pick
 * up, pieces to wear, and one see-through preview at a time. The preview is shared state:
 * GenerateOutfitOutline makes it and RemoveOutfitOutline must clear it before another can appear.
 */
#include "game/modes/crowd/hub/cloth_manager.h"

#include "engine/render/outline.h"
#include "engine/render/renderer.h"
#include "engine/scene/random.h"
#include "game/outfits/naming.h"
#include "game/outfits/outfit_system.h"

namespace {

using namespace Pellam::ModularCharacters;

// Matches on the suffix that copying adds: a worn "Hat(Clone)" finds the template "Hat", while a
// plain "Hat" finds nothing.
Ref<Outfit> TemplateOf(const std::vector<Ref<Outfit>>& templates, std::string_view copyName) {
  const auto found = std::ranges::find(
      templates, copyName, [](const Ref<Outfit>& each) { return each->object().name + "(Clone)"; });
  return found == templates.end() ? nullptr : *found;
}

}  // namespace

void SetOutlined(Ref<SceneObject> object, bool outlined) {
  if (const Ref<Outline> outline = object ? object->Get<Outline>() : nullptr) outline->SetEnabled(outlined);
}

void ClothManager::OnCreate() { Installed() = this; }

bool ClothManager::FindOutfit(Ref<SceneObject> worn) const {
  return worn && TemplateOf(outfitsIntractableTemplates, worn->name);
}

Ref<Outfit> ClothManager::GenerateOutFitIntreactItem(std::string_view name) const {
  const Ref<Outfit> pickUp = TemplateOf(outfitsIntractableTemplates, name);
  // The copy is made without a parent, so placing it is up to the caller.
  return pickUp ? Ref(CopyOf(*pickUp)) : nullptr;
}

void ClothManager::GenerateNewOutfitByType(OutfitType type, SceneObject& character) const {
  // Copies each default piece of the type, not just the first, and does nothing when there is
  // none.
  for (const Ref<Outfit>& piece : defaultOutfits) {
    if (piece->Type == type) piece->object().Copy(character);
  }
}

Ref<SceneObject> ClothManager::GenerateFromAllOutfit(OutfitType type, std::string_view name,
                                                     SceneObject& character) {
  // Comes before the lookup, so it takes effect even when no template matches and the result is
  // empty.
  character.Get<OutfitSystem>()->DestroyToBeRemove(type);
  const Ref<Outfit> piece = TemplateOf(allOutfits, name);
  if (!piece) return nullptr;
  Log("Genrated");
  // Set on the template before copying, so that the copy starts with it.
  piece->removeCurrentOutfit = true;
  return piece->object().Copy(character);
}

void ClothManager::GenerateOutfitOutline(OutfitType /*type*/, std::string_view name, SceneObject& character) {
  const Ref<Outfit> piece = TemplateOf(allOutfits, name);
  // While a preview exists, further requests are ignored, even for another piece.
  if (isOutlineGenrated || !piece) return;
  // Lowered just for this copy, so that the preview does not ask for the worn piece to be removed.
  piece->removeCurrentOutfit = false;
  m_generatedOutline = CopyOf(*piece, character);
  piece->removeCurrentOutfit = true;  // Presets dress the next customers from the same template.
  isOutlineGenrated = true;
  MakeGhostOf(m_generatedOutline->object());
}

void ClothManager::MakeGhostOf(const SceneObject& piece) const {
  if (const Ref<Outline> outline = piece.Get<Outline>()) {
    outline->SetEnabled(true);
    outline->color = kGreen;
    outline->width = 5;
  }
  // Inactive children are included, so a part switched on later is already see-through.
  for (const Ref<Renderer>& renderer : piece.GetAllInChildren<Renderer>(Inactive::Include)) {
    for (int slot = 0; slot < renderer->materialCount(); ++slot) {
      const MaterialPtr material = renderer->sharedMaterial(slot);
      // Slots that match none of these keep their own material.
      if (IsTintMaterial(material) || IsSkinMaterial(material) || HasRole(material, "Glasses"))
        renderer->SetMaterial(transparentMaterial, slot);
    }
  }
}

void ClothManager::RemoveOutfitOutline() {
  // Clearing the flag first makes a repeated call harmless and lets the next preview be made.
  if (!std::exchange(isOutlineGenrated, false)) return;
  // The preview may have been destroyed along with the customer it hung on.
  if (m_generatedOutline) m_generatedOutline->object().Destroy();
  m_generatedOutline = nullptr;
  Log("Outfit Outline Destroy Called");
}

Ref<SceneObject> ClothManager::GetFaceOutfit(OutfitType type) const {
  std::vector<Ref<Outfit>> pieces;
  std::ranges::copy_if(allOutfits, std::back_inserter(pieces),
                       [type](const Ref<Outfit>& each) { return each->Type == type; });
  // The draw is 0 to 9, so 0, 1 and 2 give no piece. An empty list is caught here too, before Pick
  // needs an element.
  if (Random().Range(0, 10) < 3 || pieces.empty()) return nullptr;
  // This is the template itself, not a copy.
  return Random().Pick(pieces)->object();
}
