/*
 * Gives the hub a ClothManager and fills it with the wardrobe's pieces, a see-through material and
 * one template per piece for the copy a player holds. Each template takes its mesh, material and
 * type from the piece.
 */
#include "content/scenes/club_door/club_door.h"
#include "content/scenes/club_door/items.h"
#include "content/templates/outfits/wardrobe.h"
#include "game/modes/crowd/hub/cloth_manager.h"

namespace content::club_door {
namespace {

using Pellam::ModularCharacters::Outfit;

// The copy of a piece that the player holds.
Outfit& PickUpTemplate(const Outfit& piece) {
  const PieceModel model = ModelOf(piece);
  SceneObject& object = SceneObject::CreateTemplate(piece.object().name);
  InteractableItem& item = MakeItem(object, model.mesh, "Put it on someone, or sell it", Yaw(180));
  object.GetInChildren<MeshRenderer>()->SetMaterial(model.material);
  item.isOutfitItem = item.isItemCanBeSold = item.destroyOnThrow = true;
  item.isDashboardItem = item.hitEffect = false;  // A thrown piece is gone, and hurts nobody.
  // Prices are multiples of 5 that grow with the diagonal of the mesh's bounds: a diagonal of 0.5
  // gives 1 + 4 = 5, so 25.
  item.sellPrice = 5 * RoundToInt(1 + 8 * Length(model.mesh->bounds().size()));
  Outfit& pickUp = object.Add<Outfit>();
  pickUp.Type = piece.Type;
  return pickUp;
}

}  // namespace

void AddClothes(GameManager& hub) {
  ClothManager& clothes = hub.object().Add<ClothManager>();
  clothes.allOutfits = AllPieces();
  clothes.defaultOutfits = DefaultPieces();
  clothes.transparentMaterial = Material::Unlit("Ghost", Rgb(0x4CFF7A, 0.25f), nullptr, Blend::Alpha);
  // Runs after allOutfits is set, and keeps its order.
  for (const Ref<Outfit>& piece : clothes.allOutfits)
    clothes.outfitsIntractableTemplates.push_back(PickUpTemplate(*piece));
}

}  // namespace content::club_door
