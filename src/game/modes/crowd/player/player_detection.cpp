/*
 * Lets the player take, hold, use, sell and throw items, and take clothes off customers or put
 * them on. Each frame first checks that the held item is still there, then aims or draws an item
 * into the hand, and then reads the keys, which the HUD's button states allow or refuse.
 * equipedIntrectableItem is what is held and currentIntrectableItem what is aimed at. Whatever
 * ends a hold goes through EmptyHand, which resets the flags, the hand animation and the buttons
 * together.
 */
#include "game/modes/crowd/player/player_detection.h"

#include "engine/input/input.h"
#include "game/modes/crowd/customers/crowd_manager.h"
#include "game/modes/crowd/hub/cloth_manager.h"
#include "game/modes/crowd/hub/game_manager.h"

namespace Orlesk {
namespace {

constexpr int kHeldLayer = 9;
constexpr const char* kEmptyHandedTask = "Grab Somthing";

ClothManager& Clothes() { return GameManager::instance->clothManager(); }

CrowdManager& Queue() { return *GameManager::instance->crowdManager; }
// One key serves all three, so any of them on offer lets it through.
bool OffersUse(const UIManager& hud) {
  return hud.UseButtonState() || hud.SellButtonState() || hud.WearButtonState();
}

}  // namespace

void PlayerDetection::OnStart() {
  handsAnimation = Get<HandsAnimationController>();
  uiManager->onBulletSelected.Subscribe(*this, [this](int index) { SetBulletIndex(index); });
}

void PlayerDetection::OnFrame() {
  // Goes first because DrawIntoHand needs an item: if it was destroyed during the draw, this
  // clears itemIsPicking.
  MindLiveItem();
  if (_isEnabled && !itemIsPicking) Aim();
  if (_isEnabled && itemIsPicking) DrawIntoHand();
  ReadKeys();
  CountPunchWait();
}

// A lit fuse can run out in the hand, and the item then goes its own way.
void PlayerDetection::MindLiveItem() {
  // holding_ still tells that there was an item after the Ref has gone empty.
  if (holding_ && !equipedIntrectableItem) {
    EmptyHand();
    uiManager->SetTask(kEmptyHandedTask);
  }
  if (equipedIntrectableItem && equipedIntrectableItem->isThrown) Throw();
}

void PlayerDetection::ReadKeys() {
  if (Input::KeyDown(KeyCode::F) && uiManager->GrabButtonState()) Grab();
  if (Input::KeyDown(KeyCode::G)) StartBlow(false);
  if (Input::KeyDown(KeyCode::H)) StartBlow(true);
  if (Input::KeyUp(KeyCode::H)) handsAnimation->OnSlapOutPlay();
  if (Input::KeyDown(KeyCode::C) && OffersUse(*uiManager)) Use();
  if (Input::KeyDown(KeyCode::V) && uiManager->ThrowButtonState()) Throw();
}

void PlayerDetection::Grab() {
  // On success the piece ends up both aimed at and equipped, so the rest of Grab stops at the
  // comparison below.
  if (m_isOutFit && currentOnHit) TakePieceOff(*currentOnHit);
  if (!currentIntrectableItem) return;
  // A held copy is itself still marked as a booth item, hence the second test.
  if (currentIntrectableItem->isBoothItem && currentIntrectableItem != equipedIntrectableItem)
    TakeCopyFromBooth();
  PlayEffect(Effect::kSwing);
  if (equipedIntrectableItem == currentIntrectableItem) return;
  Throw();
  // A key is not held: it opens its gate on the spot.
  if (!currentIntrectableItem->isKey) return Equip(*currentIntrectableItem);
  OpenGate(currentIntrectableItem->keyNum);
  currentIntrectableItem->Get<BoxCollider>()->SetEnabled(false);
}

void PlayerDetection::TakePieceOff(OnHit& part) {
  AiCharacter& customer = *part.aiCharacter;
  const Ref<SceneObject> worn = customer.outfitSystem->GetOutfit(part.OutfitType);
  if (worn) Log("{}", worn->name);
  // Tested before anything on the customer changes.
  if (!Clothes().FindOutfit(worn)) return Log("<color=red>Not Found</color>");

  Outfit& piece = *Clothes().GenerateOutFitIntreactItem(worn->name);
  InteractableItem& item = *piece.Get<InteractableItem>();
  // Read while the customer still has the piece on.
  item.colorPresets.ReadFrom(*worn);
  item.SetOutfitColor(item.colorPresets);
  customer.outfitSystem->RemoveOutfit(piece.Type, false);
  Clothes().GenerateNewOutfitByType(piece.Type, customer.object());
  item.object().SetPosition(part.position());
  currentIntrectableItem = item;
  uiManager->UpdateSellText(item.GetSellPrice());
  Throw();
  Equip(item);
  customer.EnableChestInteractable();
  customer.RemoveOutFitState(Queue().PlayRemoveOutfit(customer.IsMale(), part.OutfitType));
}

void PlayerDetection::TakeCopyFromBooth() {
  SceneObject& original = currentIntrectableItem->object();
  original.SetActive(false);
  CallLater("ShowBoothItem", 0.5f, Bind(original, &SceneObject::SetActive, true));
  currentIntrectableItem = CopyOf(*currentIntrectableItem, original.position(), original.rotation());
  // The original is hidden by now, so the copy is switched on explicitly, whatever state it took
  // over.
  currentIntrectableItem->object().SetActive(true);
  currentIntrectableItem->ShowLockCanvas(false);
  SetOutlined(currentIntrectableItem->object(), false);
}

void PlayerDetection::OpenGate(int gateNum) {
  handsAnimation->OnSlapInPlay();
  // OnSlapOutPlay gives movement back, through the call two seconds later.
  _firstPersonController->playerCanMove = false;
  Gates.at(gateNum)->Get<Animator>()->SetEnabled(true);
  SetOutlined(Gates.at(gateNum), false);
  uiManager->SetUseButtonState(false);
  equipedIntrectableItem = nullptr;
  uiManager->SetTask(kEmptyHandedTask);
  CallLater("OnSlapOutPlay", 2, Bind(handsAnimation, &HandsAnimationController::OnSlapOutPlay));
}

// Expects an empty hand, so Grab and TakePieceOff call Throw first.
void PlayerDetection::Equip(InteractableItem& item) {
  equipedIntrectableItem = item;
  holding_ = handIsFill = itemIsPicking = true;
  itemLerp = 0;
  item.OnPickItem();
  item.DisabelRigidbody();
  item.object().SetParent(pickedItemTransform);
  item.SetCollidersEnabled(false);
  SetRendererLayers(item.object(), kHeldLayer);
  // Local values are relative to the hand only after SetParent, so they are read here.
  pickStartPosition = item.object().localPosition();
  pickStartEuler = item.object().localEulerAngles();
  handsAnimation->GrabAnimationState(true);
}

void PlayerDetection::DrawIntoHand() {
  const InteractableItem& item = *equipedIntrectableItem;
  item.object().SetLocalPosition(Lerp(pickStartPosition, item.pickedOffset, itemLerp));
  item.object().SetLocalScale(Lerp(item.normalScale, item.pickedScale, itemLerp));
  item.object().SetLocalEulerAngles(Lerp(pickStartEuler, kZero, itemLerp));
  // At a pickingSpeed of 5 the draw takes 0.2 seconds. With frames of 0.05 it shows steps 0, 0.25,
  // 0.5 and 0.75, then finishes.
  itemLerp += Time::delta() * item.pickingSpeed;
  if (itemLerp >= 1) FinishDraw();
}

void PlayerDetection::FinishDraw() {
  InteractableItem& item = *equipedIntrectableItem;
  itemIsPicking = handIsFill = false;
  item.object().SetLocalPose({item.pickedOffset, Euler(item.pickedRotation)});
  item.object().SetLocalScale(item.pickedScale);  // The draw stops short of it, by more at low frame rates.
  if (item.isWeaponObject) {
    currentWeaponNumber = item.weaponIndex;
    ShowGadget(true);
    // Comes before isRightHandBusy is set, since a busy right hand would keep its fist raised.
    handsAnimation->PunchToIdleAnimation();
    item.OnLostFocus();
  } else if (item.isExplosive || item.isFragile) {
    uiManager->SetUseButtonState(true);
  }
  handsAnimation->isRightHandBusy = true;
  uiManager->SetGrabButtonState(false);
  uiManager->SetThrowButtonState(true);
  uiManager->SetWearButtonState(false);
  Clothes().RemoveOutfitOutline();
}

// The gadget takes the place of the item that stands for it.
void PlayerDetection::ShowGadget(bool shown) {
  const WeaponObject& weapon = gunsObjects.at(currentWeaponNumber);
  isWeaponState = shown;
  isBothHandWeapon = shown && weapon.isBothHandsWeapon;
  for (const Ref<SceneObject>& part : weapon.weaponObjects) part->SetActive(shown);
  // There may be no item left by now, as when it was destroyed in the hand.
  if (equipedIntrectableItem) equipedIntrectableItem->object().SetActive(!shown);
  uiManager->SetBulletSelectionBtnState(shown && weapon.isContainMultipleBullets);
  uiManager->SetUseButtonState(shown);
}

void PlayerDetection::Use() {
  Log("Use Pressed");
  const Ref<InteractableItem> held = equipedIntrectableItem;
  if (!held) return;
  const bool knowsCustomer = currentOnHit && currentOnHit->aiCharacter;
  // Selling goes first, so an explosive that can be sold is not lit at the place of sale.
  if (held->isItemCanBeSold && currentIntrectableItem && currentIntrectableItem->isSellItem) {
    Sell();
  } else if (held->isExplosive || held->isFragile) {
    held->OnUseItem();
    // An explosive's fuse is burning by now, so this throw starts no return; Blast does that
    // later.
    Throw();
  } else if (isWeaponState) {
    gunsObjects[currentWeaponNumber].gun->Shoot();
  } else if (knowsCustomer) {
    m_isOutFit ? Wear(*currentOnHit) : GiveRide(*currentOnHit->aiCharacter);
  }
}

void PlayerDetection::Sell() {
  // Taken before EmptyHand clears the Ref; the object itself lives on until Destroy.
  InteractableItem& item = *equipedIntrectableItem;
  PlayEffect(Effect::kSale);
  EmptyHand();
  uiManager->UpdateCash(item.GetSellPrice());
  GameManager::instance->sellItemDollorParticels->Play();
  item.object().Destroy();
}

void PlayerDetection::GiveRide(AiCharacter& customer) {
  const InteractableItem& held = *equipedIntrectableItem;
  // Anything else stays in the hand.
  if (!held.isMissile && !held.isJetpack) return;
  held.isMissile ? customer.MissileSit(held.missileIndex) : customer.GenerateJetPack();
  Throw();
}

void PlayerDetection::Wear(OnHit& part) {
  InteractableItem& item = *equipedIntrectableItem;
  const Ref<Outfit> piece = item.Get<Outfit>();
  if (!piece) return;
  AiCharacter& customer = *part.aiCharacter;
  const Ref<SceneObject> worn =
      Clothes().GenerateFromAllOutfit(piece->Type, item.object().name, customer.object());
  // The tints have to be copied before the item is destroyed.
  if (worn) item.SaveOutfitColorFromCharacter(*worn);
  EmptyHand();
  item.object().Destroy();
  customer.RemoveOutFitState(Queue().PlayWearOutfit(customer.IsMale(), part.OutfitType));
}

void PlayerDetection::Throw() {
  // Lets callers throw without asking whether anything is held.
  if (!equipedIntrectableItem) return;
  InteractableItem& item = *equipedIntrectableItem;
  PlayEffect(Effect::kSwing);
  EmptyHand();
  // A booth copy is marked for destruction after its throw, and from now on it reacts to contacts.
  if (std::exchange(item.isBoothItem, false)) item.destroyOnThrow = true;
  item.object().SetPosition(throwItemTransform->position());
  item.EnableRigidbody(throwItemTransform->forward());
  item.object().SetParent(nullptr);
  item.SetCollidersEnabled(true);
  // A reusable explosive waits for the ground or its blast to begin the return.
  if (!item.isExplosive || item.destroyOnThrow) item.OnThrowItem();
  SetRendererLayers(item.object(), 0);
  if (item.isOutfitItem) Clothes().RemoveOutfitOutline();
  Log("Throw Pressed");
  uiManager->SetTask(kEmptyHandedTask);
}

void PlayerDetection::EmptyHand() {
  // Needs the Ref still set, to bring the item itself back into view.
  if (isWeaponState) ShowGadget(false);
  equipedIntrectableItem = nullptr;
  holding_ = handIsFill = itemIsPicking = false;
  handsAnimation->GrabAnimationState(false);
  handsAnimation->isRightHandBusy = false;
  uiManager->SetGrabButtonState(false);
  uiManager->SetWearButtonState(false);
  uiManager->SetThrowButtonState(false);
  OfferSale(false);
}

void PlayerDetection::SetBulletIndex(int index) {
  gunsObjects.at(currentWeaponNumber).gun->SetBulletIndex(index);
}

}  // namespace Orlesk
