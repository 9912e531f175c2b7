#pragma once

#include "game/outfits/face_piece_provider.h"
#include "game/outfits/outfit.h"
#include "game/outfits/outfit_system.h"

// Switches an object's outline, when there is an object and it has one.
void SetOutlined(Ref<SceneObject> object, bool outlined);

// Makes the pieces that are taken off customers, previewed on them and put on them. A `name` is that of a
// copy: its template's, followed by "(Clone)".
class ClothManager : public Component, public Pellam::ModularCharacters::FacePieceProvider {
 public:
  using Outfit = Pellam::ModularCharacters::Outfit;
  using OutfitType = Pellam::ModularCharacters::OutfitType;

  void OnCreate() override;

  bool FindOutfit(Ref<SceneObject> worn) const;  // Whether it can be taken off.
  Ref<Outfit> GenerateOutFitIntreactItem(std::string_view name) const;
  void GenerateNewOutfitByType(OutfitType type, SceneObject& character) const;
  Ref<SceneObject> GenerateFromAllOutfit(OutfitType type, std::string_view name, SceneObject& character);
  void GenerateOutfitOutline(OutfitType type, std::string_view name, SceneObject& character);
  void RemoveOutfitOutline();
  Ref<SceneObject> GetFaceOutfit(OutfitType type) const override;  // Empty three times in ten.

  std::vector<Ref<Outfit>> outfitsIntractableTemplates;  // Each is an interactable item too.
  std::vector<Ref<Outfit>> defaultOutfits;
  std::vector<Ref<Outfit>> allOutfits;
  MaterialPtr transparentMaterial;
  bool isOutlineGenrated = false;
  Ref<Outfit> m_generatedOutline;

 private:
  void MakeGhostOf(const SceneObject& piece) const;
};
