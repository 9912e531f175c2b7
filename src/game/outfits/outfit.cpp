/*
 * Ties a wearable piece to the character above it while the piece is enabled. Enabling finds the
 * system, subscribes to its change event and attaches the piece; the attach raises that event, and
 * subscribed pieces then choose between their primary and alternate looks. Rivals that get hidden
 * are remembered in the piece's own sets, and disabling it shows them again.
 */
#include "game/outfits/outfit.h"

#include "game/outfits/outfit_system.h"

namespace Pellam::ModularCharacters {
namespace {

void Show(Ref<SceneObject> visual, bool shown) {
  if (visual) visual->SetActive(shown);
}

}  // namespace

void IncompatibleSets::ReleaseHidden() {
  for (const Ref<SceneObject>& hidden : std::exchange(HiddenObjects, {})) Show(hidden, true);
}

void Outfit::OnEnable() {
  system = object().GetInParent<OutfitSystem>();
  if (!system) return;
  if (!object().children().empty()) PrimaryVisual = object().children().front();
  // Subscribing comes before attaching, so that the event raised by this piece's own attach
  // reaches it too.
  system->OnOutfitChanged.Subscribe(*this, [this](Ref<Outfit> changed) { CheckAltVisuals(changed); });
  if (removeOutfit) return system->RemoveOutfit(*this, true);
  system->AttachSkinnedOutfit(*this, removeCurrentOutfit);
  CheckIncompatable();
}

// Attaching again catches a piece that was enabled before its character.
void Outfit::OnStart() {
  if (!system) return;
  if (!removeOutfit) return system->AttachSkinnedOutfit(*this, removeCurrentOutfit);
  system->RemoveOutfit(*this, true);
  object().Destroy();
}

void Outfit::OnDisable() {
  if (!system) return;
  system->OnOutfitChanged.Unsubscribe(*this);
  ReleaseIncompatable();
  system->RemoveOutfit(*this, false);
}

void Outfit::OnDestroy() {
  if (system) system->OnOutfitChanged.Unsubscribe(*this);
}

void Outfit::CheckIncompatable() {
  for (auto& set : IncompatibleSets) {
    const Ref<SceneObject> rival = system ? system->GetOutfit(set.type) : nullptr;
    if (!rival) continue;
    if (set.destroyIncompatible) {
      rival->Destroy();
    } else {
      rival->SetActive(false);
      // A rival that another piece has already hidden is recorded as well: AnotherPieceHides
      // relies on this to keep it hidden until the last piece that hides it goes.
      set.AddHidden(rival);
    }
  }
}

// An old hat goes after the new one has come, and must not bring the hair back through it.
void Outfit::ReleaseIncompatable() {
  for (auto& set : IncompatibleSets) {
    std::erase_if(set.HiddenObjects, [&](Ref<SceneObject> hidden) { return AnotherPieceHides(hidden); });
    set.ReleaseHidden();
  }
}

bool Outfit::AnotherPieceHides(Ref<SceneObject> hidden) const {
  if (!system) return false;
  for (const Ref<Outfit>& piece : system->object().GetAllInChildren<Outfit>()) {
    if (piece.get() == this) continue;
    for (const auto& set : piece->IncompatibleSets) {
      if (std::ranges::count(set.HiddenObjects, hidden) > 0) return true;
    }
  }
  return false;
}

void Outfit::CheckAltVisuals(Ref<Outfit> outfit) {
  if (!outfit || !system) return;
  for (const VisualSets& set : AlternateVisual) {
    const bool filled = system->CheckIfOutfitExists(set.type);
    // With the slot filled, an ordinary change hides the primary look and shows the alternate,
    // while a preview shows the primary and leaves the alternate as it was. With the slot empty
    // the primary is shown and the alternate hidden.
    const bool previewing = filled && !outfit->removeCurrentOutfit;
    Show(PrimaryVisual, !filled || previewing);
    if (!previewing) Show(set.alternateVisual, filled);
  }
}

}  // namespace Pellam::ModularCharacters
