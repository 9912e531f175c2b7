/*
 * Turns what lies in the middle of the screen into HUD button states, outlines and the targets
 * that the rest of the class acts on. Aim casts one ray and hands the result to one of three
 * methods: for an item, for a body part, or for anything else, a miss included. A branch sets only
 * some of the buttons, so the others keep what an earlier call gave them. Body parts and scenery
 * both let go of the aimed-at item, while the item branch replaces it.
 */
#include "engine/device/screen.h"
#include "game/modes/crowd/customers/ai_character.h"
#include "game/modes/crowd/hub/cloth_manager.h"
#include "game/modes/crowd/hub/game_manager.h"
#include "game/modes/crowd/player/player_detection.h"

Hit CastThroughCentre(const Camera& camera, float length, LayerMask layers) {
  const Ray ray = camera.ScreenPointToRay(Vec2(Screen().width / 2, Screen().height / 2));
  return Physics::Raycast(ray.origin, ray.direction, length, layers);
}

namespace Orlesk {

void PlayerDetection::Aim() {
  hit = CastThroughCentre(*_camera, _interactDistance, _interactMask);
  const Ref<OnHit> part = OnHit::Of(hit.collider);
  // Cleared before the branches, because only AimAtBodyPart sets it and the other two rely on
  // finding it false.
  m_isOutFit = false;
  // The tag is tested first, so a tagged object counts as an item even if it is also a body part.
  // Anything with this tag must carry an InteractableItem, since the result of Get is dereferenced
  // directly.
  if (hit && hit.object->tag == kInteractableTag) {
    AimAtItem(*hit.object->Get<InteractableItem>());
  } else if (part) {
    AimAtBodyPart(*part);
  } else {
    AimAtScenery(hit.found);
  }
}

void PlayerDetection::AimAtItem(InteractableItem& item) {
  currentIntrectableItem = item;
  // The first matching case wins, so the order matters. A sell item counts as one only while
  // something sellable is held; otherwise it falls through to the cases below.
  if (item.isSellItem && equipedIntrectableItem && equipedIntrectableItem->isItemCanBeSold) {
    uiManager->SetGrabButtonState(false);
    uiManager->SetWearButtonState(false);
    // Or it would show the price of the last garment that was taken off.
    uiManager->UpdateSellText(equipedIntrectableItem->GetSellPrice());
    OfferSale(true);
  } else if (item.isBoothButton) {
    uiManager->SetGrabButtonState(true);
    OfferSale(false);
    Focus(item);
  } else if (item.isExplosive) {
    uiManager->SetGrabButtonState(true);
    Focus(item);
  } else if (item.isPickable) {
    // An item that a rewarded ad unlocks is still focused, but cannot be grabbed from here.
    uiManager->SetGrabButtonState(!item.isRewardedAdUnlock);
    OfferSale(false);
    Focus(item);
  } else {
    ReleaseFocusFor(item);
    uiManager->SetGrabButtonState(false);  // Or what was aimed at before would let this be taken.
    OfferSale(false);
  }
}

void PlayerDetection::AimAtBodyPart(OnHit& part) {
  ClothManager& clothes = GameManager::instance->clothManager();
  const Ref<InteractableItem> held = equipedIntrectableItem;
  const bool holdsPiece = held && held->isOutfitItem;
  m_isOutFit = true;
  currentOnHit = part;
  // Wearing is offered only when the held piece has the type of the part aimed at. An item marked
  // isOutfitItem must have an Outfit component.
  if (holdsPiece && held->Get<Outfit>()->Type == part.OutfitType) {
    uiManager->SetGrabButtonState(false);
    uiManager->SetWearButtonState(true);
    clothes.GenerateOutfitOutline(part.OutfitType, held->object().name, part.aiCharacter->object());
  } else if (held && (held->isMissile || held->isJetpack)) {
    uiManager->SetUseButtonState(true);
    // Taken back, so that with a missile or a jetpack in hand the part is not treated as an outfit
    // target. currentOnHit still names it.
    m_isOutFit = false;
  } else {
    const Ref<SceneObject> worn = part.aiCharacter->outfitSystem->GetOutfit(part.OutfitType);
    uiManager->SetGrabButtonState(clothes.FindOutfit(worn));
    LightPiece(worn);
    if (holdsPiece) {
      uiManager->SetWearButtonState(false);
      clothes.RemoveOutfitOutline();
    } else if (!held || !(held->isWeaponObject || held->isExplosive || held->isFragile)) {
      uiManager->SetUseButtonState(false);
    }
  }
  DropCurrentItem();
  OfferSale(false);
}

void PlayerDetection::AimAtScenery(bool found) {
  const Ref<InteractableItem> held = equipedIntrectableItem;
  // With a missile or a jetpack, Use goes off when the ray hits scenery and is left alone on a
  // miss. The next line comes second so that a weapon ends with Use on.
  if (!held || (found && (held->isMissile || held->isJetpack))) uiManager->SetUseButtonState(false);
  if (held && held->isWeaponObject) uiManager->SetUseButtonState(true);
  uiManager->SetThrowButtonState(static_cast<bool>(held));
  uiManager->SetGrabButtonState(false);
  uiManager->SetWearButtonState(false);
  uiManager->SetSellButtonState(false);
  GameManager::instance->clothManager().RemoveOutfitOutline();
  DropCurrentItem();
  // After a miss the lit piece stays lit; only a hit on scenery puts it out here.
  if (!found) return;
  uiManager->SetPlayerSellTextState(false);
  LightPiece(nullptr);
}

void PlayerDetection::OfferSale(bool offered) {
  uiManager->SetSellButtonState(offered);
  uiManager->SetPlayerSellTextState(offered);
}

void PlayerDetection::Focus(InteractableItem& item) {
  // The old item loses its focus before the new one gains it. The same item is not released, so it
  // gets OnSetFocus again at each call without an OnLostFocus between.
  ReleaseFocusFor(item);
  item.OnSetFocus();
  currentOutline = item;
}

void PlayerDetection::ReleaseFocusFor(const InteractableItem& item) {
  if (currentOutline && currentOutline.get() != &item) currentOutline->OnLostFocus();
}

void PlayerDetection::DropCurrentItem() {
  if (currentIntrectableItem) currentIntrectableItem->OnLostFocus();
  currentIntrectableItem = nullptr;
}

void PlayerDetection::LightPiece(Ref<SceneObject> piece) {
  // A null piece puts out the lit one and leaves none remembered. Both calls can pass null, so
  // SetOutlined has to accept it.
  if (currentOutFitTransform != piece) SetOutlined(currentOutFitTransform, false);
  currentOutFitTransform = piece;
  SetOutlined(piece, true);
}

}  // namespace Orlesk
