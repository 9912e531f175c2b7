/*
 * Keeps the table of slots and fits each arriving piece to the body. An attach enters the piece in
 * its slot, gives it the character's skin material where it shows skin, hangs it on a bone or
 * rebinds its skeleton, widens the shared bounds, applies the stored gender and chest again, and
 * raises the change event last, so that listeners see a finished piece. Loading a preset runs as
 * one routine that drives the same table.
 */
#include "game/outfits/outfit_system.h"

#include "game/outfits/naming.h"

namespace Pellam::ModularCharacters {

void OutfitSystem::OnCreate() {
  CharacterBody = object().GetInChildren<SkinnedMeshRenderer>();
  if (CharacterBody) {
    CharacterRenderBounds = CharacterBody->localBounds;
    CharacterMaterial = CharacterBody->sharedMaterial(kSkinMaterial);
  }
  // AttachSkinnedOutfit does nothing before this is set, so the body, its bounds and its material
  // are known before a piece is fitted to them.
  initalized = true;
}

Ref<SceneObject> OutfitSystem::GetOutfit(OutfitType outfitType) const {
  const auto slot = std::ranges::find(Outfits, outfitType, &Slot::type);
  return slot == Outfits.end() ? nullptr : slot->piece;
}

std::vector<Ref<SceneObject>> OutfitSystem::GetOutfits() const {
  std::vector<Ref<SceneObject>> pieces;
  for (const Slot& slot : Outfits) pieces.push_back(slot.piece);
  return pieces;
}

bool OutfitSystem::CheckIfOutfitExists(OutfitType type) const {
  const Ref<SceneObject> piece = GetOutfit(type);
  return piece && piece->activeSelf();
}

std::vector<Ref<SkinnedMeshRenderer>> OutfitSystem::WornRenderers() const {
  std::vector<Ref<SkinnedMeshRenderer>> renderers;
  for (const Slot& slot : Outfits) {
    if (const auto renderer = slot.piece ? slot.piece->GetInChildren<SkinnedMeshRenderer>() : nullptr)
      renderers.push_back(renderer);
  }
  return renderers;
}

void OutfitSystem::AttachSkinnedOutfit(Outfit& outfit, bool destroyCurrent) {
  if (!initalized) return;
  SceneObject& piece = outfit.object();
  // A piece attaches both when enabled and at its start; the second time it already holds the
  // slot, so the listeners are told and the fitting is not repeated.
  if (GetOutfit(outfit.Type).get() == &piece) return OnOutfitChanged(outfit);
  EnterInSlot(outfit.Type, piece, destroyCurrent);

  const Ref<SkinnedMeshRenderer> renderer = piece.GetInChildren<SkinnedMeshRenderer>();
  if (renderer && IsSkinMaterial(renderer->sharedMaterial())) renderer->SetMaterial(CharacterMaterial);
  // A named bone wins over skinning, and a piece without a skinned renderer has to hang. A preview
  // kept out of a filled slot comes through here on each attach, so Initalized stops its bones
  // from being swapped twice.
  if (!outfit.AttachPoint.empty() || !renderer) {
    HangOnBone(outfit);
  } else if (!std::exchange(outfit.Initalized, true)) {
    BindToBody(*renderer);
  }
  if (renderer) {
    // The box grows by each piece and is shared by the body and the worn renderers. Removing a
    // piece does not shrink it.
    CharacterRenderBounds.Encapsulate(renderer->localBounds);
    UpdateCharacterBounds();
  }
  // The new piece has not yet been given the character's shape weights, so the stored ones are
  // sent out again.
  SetGender(Gender);
  SetChest(ChestSize);
  OnOutfitChanged(outfit);
}

// A first hat adds an entry. A second one with destroyCurrent destroys the first and takes over
// its entry, so the order of slots stays. Without destroyCurrent the old hat keeps the entry and
// is queued for DestroyToBeRemove.
void OutfitSystem::EnterInSlot(OutfitType type, SceneObject& piece, bool destroyCurrent) {
  const auto slot = std::ranges::find(Outfits, type, &Slot::type);
  if (slot == Outfits.end()) {
    Outfits.push_back({type, piece});
  } else if (destroyCurrent) {
    if (slot->piece) slot->piece->Destroy();
    slot->piece = piece;
  } else if (slot->piece) {
    toBeRemoveOutfitList.push_back(slot->piece);
  }
}

void OutfitSystem::HangOnBone(const Outfit& outfit) const {
  SceneObject& piece = outfit.object();
  for (size_t i = 0; CharacterBody && i < CharacterBody->bones.size(); ++i) {
    const Ref<SceneObject> bone = CharacterBody->bones[i];
    if (!bone || bone->name != outfit.AttachPoint) continue;
    piece.SetParent(bone);
    return piece.SetPose(bone->pose());
  }
  // Reached when no bone matched; the piece then keeps the parent and pose it had.
  LogWarning("{} has no bone \"{}\" to hang {} on", object().name, outfit.AttachPoint, piece.name);
}

void OutfitSystem::BindToBody(SkinnedMeshRenderer& renderer) const {
  for (Ref<SceneObject>& bone : renderer.bones) {
    if (!bone) continue;
    const Ref<SceneObject> namesake = LastBoneNamed(bone->name);
    if (!namesake) {
      LogWarning("{} has no bone \"{}\" for {}", object().name, bone->name, renderer.object().name);
    } else if (namesake != bone) {
      // The body's bone is stored before the piece's own duplicate is destroyed. The test above
      // spares a bone that already is the body's.
      std::exchange(bone, namesake)->Destroy();
    }
  }
  if (CharacterBody) renderer.rootBone = CharacterBody->rootBone;
}

// Searches from the back, so among bones of the same name the one with the highest index is taken.
Ref<SceneObject> OutfitSystem::LastBoneNamed(std::string_view name) const {
  if (!CharacterBody) return nullptr;
  const auto& bones = CharacterBody->bones;
  const auto found =
      std::find_if(bones.rbegin(), bones.rend(), [&](auto bone) { return bone && bone->name == name; });
  return found == bones.rend() ? nullptr : *found;
}

void OutfitSystem::UpdateCharacterBounds() {
  if (CharacterBody) CharacterBody->localBounds = CharacterRenderBounds;
  for (const auto& renderer : WornRenderers()) renderer->localBounds = CharacterRenderBounds;
}

void OutfitSystem::RemoveOutfit(OutfitType type, bool destory) {
  const auto slot = std::ranges::find(Outfits, type, &Slot::type);
  // The slot is cleared before the piece is destroyed, so code that runs on its destruction finds
  // it empty. The entry itself stays and keeps its place in the order.
  if (destory && slot != Outfits.end() && slot->piece) std::exchange(slot->piece, nullptr)->Destroy();
  OnOutfitChanged(nullptr);
}

void OutfitSystem::RemoveAllOutfits() {
  for (const Slot& slot : std::exchange(Outfits, {})) {
    if (slot.piece) slot.piece->Destroy();
  }
  OnOutfitChanged(nullptr);
}

void OutfitSystem::DestroyToBeRemove(OutfitType outfitType) {
  std::erase_if(toBeRemoveOutfitList, [&](Ref<SceneObject> piece) {
    const Ref<Outfit> outfit = piece ? piece->Get<Outfit>() : nullptr;
    if (!outfit || outfit->Type != outfitType) return false;
    Log("Destroying: {}", piece->name);
    piece->Destroy();
    return true;
  });
}

// Two loads at once would dress the character in a mixture, so a new one ends the last.
RoutineHandle OutfitSystem::LoadFromObject() {
  if (!characterData) return {};
  loading_.Stop();
  return loading_ = StartTask(Load(characterData));
}

RoutineHandle OutfitSystem::LoadFromObject(PresetPtr saveData) {
  characterData = std::move(saveData);
  return LoadFromObject();
}

Routine OutfitSystem::Load(PresetPtr preset) {
  // The routine holds its own PresetPtr, which keeps the preset alive through the waits even if
  // characterData is replaced.
  co_await preset->LoadCharacter(object());
  co_await ApplyBodyValues();
}

void OutfitSystem::SaveToObject() {
  if (characterData) return characterData->SaveCharacter(*this);
  LogWarning("Character Data Field is empty. Please provide a Vorn_CharacterObject to {}", object().name);
}

}  // namespace Pellam::ModularCharacters
