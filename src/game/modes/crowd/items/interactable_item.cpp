/*
 * Takes an item through its cycle of being aimed at, picked up, used, thrown and put back. A throw
 * or contact with the ground starts the Return routine, which destroys the item or lays it in its
 * place after resetTime; picking it up stops that. Explosives hold the return back while their
 * fuse burns, and Blast then sets it going. Fragile items break into shards and are restored by a
 * delayed call. The flags isCollided, countDown and isGroundContactCalled decide which contacts
 * still count.
 */
#include "game/modes/crowd/items/interactable_item.h"

#include "engine/physics/queries.h"

#include "engine/scene/random.h"
#include "game/app/ads/ads_manager.h"
#include "game/modes/crowd/customers/ai_character.h"
#include "game/modes/crowd/hub/cloth_manager.h"
#include "game/modes/crowd/hub/game_manager.h"

using Orlesk::OnHit;

namespace {

constexpr int kUnderClothesLayer = 20;
constexpr float kFocusToUnlock = 3;  // Seconds.
constexpr float kBlastRadius = 2;
constexpr float kSlowestHit = 1;  // Metres a second.

}  // namespace

void SetRendererLayers(const SceneObject& root, int layer) {
  for (const Ref<Renderer>& renderer : root.GetAllInChildren<Renderer>()) renderer->object().SetLayer(layer);
}

void Scatter(const std::vector<Ref<RigidBody>>& pieces) {
  for (const Ref<RigidBody>& piece : pieces) {
    // Forces don't move a kinematic body, so this goes before the push.
    piece->isKinematic = false;
    piece->useGravity = true;
    piece->object().SetActive(true);
    piece->AddForce({20 * Random().Range(-1, 1), 20, 0});
  }
}

void InteractableItem::OnCreate() {
  if (isFragile) {
    // The poses are read before HidePieces, which writes them back by the same index.
    partsPoses_.clear();
    for (const Ref<RigidBody>& piece : picesRigidBodys) partsPoses_.push_back(piece->object().localPose());
    HidePieces();
  }
  isCollided = false;
  destroyOnThrow |= isKey;
}

void InteractableItem::OnStart() {
  audioSource = Get<AudioSource>();
  if (!isSellItem && !isBoothItem) {
    if (isDashboardItem) {
      startPosition = position();
      startRotation = rotation();
    }
    object().SetLocalScale(normalScale);
  }
  if (isOutfitItem) GetColorPreset();
}

void InteractableItem::OnFrame() {
  if (!isExplosive || !countDown) return;
  // The fuse is tested before this frame's time is added, so the blast comes on the frame after
  // waitToExplode has been passed.
  if (blastTime > waitToExplode && !isBlasted) Blast();
  blastTime += Time::delta();
}

void InteractableItem::OnSetFocus() {
  SetOutlined(object(), true);
  if (!isRewardedAdUnlock || !adCanvasIntract || IsRewardAdTimeRunnig()) return;
  adCanvasIntract->adFocusWaitTime += Time::delta();
  RewardFillAmount(adCanvasIntract->adFocusWaitTime / kFocusToUnlock);
  // The order matters: adCalled is set only once the focus has lasted over 3 seconds, and from
  // then on it blocks further requests until ForgetFocus clears it.
  if (adCanvasIntract->adFocusWaitTime <= kFocusToUnlock || std::exchange(adCanvasIntract->adCalled, true))
    return;
  // Without an ads manager the item unlocks at once.
  if (!Ads_Manager::instance()) return OnRewardCallBack();
  Ads_Manager::instance()->ShowRewardedVideo(Bind(*this, &InteractableItem::OnRewardCallBack));
}

void InteractableItem::OnRewardCallBack() {
  isRewardedAdUnlock = false;
  adCanvasIntract->StartAdWaitTime();
}

void InteractableItem::OnLostFocus() {
  SetOutlined(object(), false);
  if (isRewardedAdUnlock && adCanvasIntract) adCanvasIntract->ForgetFocus();
}

void InteractableItem::ShowLockCanvas(bool shown) {
  if (adCanvasIntract) adCanvasIntract->object().SetActive(shown);
}

void InteractableItem::OnPickItem() {
  if (polParticles) polParticles->SetActive(false);
  GameManager::instance->uIManager->SetTask(taskString);
  ShowLockCanvas(false);
  // Stopping Return part way skips its own clearing of these flags, so it is done here. A leftover
  // isGroundContactCalled would block the next return, and a leftover isThrown would make
  // PlayerDetection throw the item straight out of the hand.
  m_itemBeingUsed = isGroundContactCalled = false;
  CancelCalls("ResetIntractable");
  returning_.Stop();
  DisableThrown();
}

void InteractableItem::OnUseItem() {
  isCollided = false;
  m_itemBeingUsed = true;
  if (!isExplosive) return;
  if (_fuseParticels) _fuseParticels->object().SetActive(true);
  blastTime = 0;
  countDown = true;
  _outerCollider->SetEnabled(false);
}

void InteractableItem::SetFalling(bool falling) {
  _rigidbody->useGravity = falling;
  _rigidbody->isKinematic = !falling;
}

void InteractableItem::EnableRigidbody(Vec3 direction) {
  SetFalling(true);
  _rigidbody->AddForce(direction * throwForce);
}

void InteractableItem::SetCollidersEnabled(bool enabled) {
  _innerCollider->SetEnabled(enabled);
  _outerCollider->SetEnabled(enabled);
}

void InteractableItem::OnThrowItem() {
  isCollided = false;
  // A throw and the ground contact after it both come here, but only the first starts the return.
  // The fuse is tested first, so that while it burns the flag stays untouched for Blast.
  if (!countDown && !std::exchange(isGroundContactCalled, true)) returning_ = StartRoutine(Return());
}

Routine InteractableItem::Return() {
  isThrown = true;
  object().SetLocalScale(normalScale);
  co_await WaitSeconds(resetTime);
  // A disposable explosive that has not gone off is kept, and laid on the dashboard.
  if (destroyOnThrow && (!isExplosive || isBlasted)) {
    object().Destroy();
    co_return;
  }
  _rigidbody->isKinematic = true;
  _rigidbody->velocity = kZero;
  if (isDashboardItem && !destroyOnThrow) {
    ShowLockCanvas(true);
    object().SetPose({startPosition, startRotation});
    isBlasted = false;
  } else {
    LayOnDashboard();
    if (destroyOnThrow) co_await NextFrame();
  }
  co_await WaitSeconds(0.1f);
  // A blast may have left the trigger switched off.
  _outerCollider->SetEnabled(true);
  _rigidbody->isKinematic = isGroundContactCalled = isThrown = false;
}

void InteractableItem::LayOnDashboard() {
  const Orlesk::Dashboard& dashboard = *GameManager::instance->dashboard;
  object().SetParent(nullptr);  // It may have touched the ground in a fallen customer's hand.
  object().SetPosition(dashboard.dashboardCustomerItemPosition->position() +
                       dashboard.DashBoardCustomerPosOffSet());
  _rigidbody->useGravity = true;
}

void InteractableItem::OnTriggerEnter(Collider& other) {
  if (isBoothItem) return;
  if (other.object().tag == "Ground" && !countDown) OnThrowItem();
  const Ref<OnHit> part = OnHit::Of(other);
  if (!part) return;
  if (explodeOnHit && countDown) return Blast();
  // One hit for each throw or use, and only in flight: at 1 metre a second or less, contact does
  // nothing.
  if (!isCollided && hitEffect && Length(_rigidbody->velocity) > kSlowestHit) Strike(*part);
}

void InteractableItem::Strike(OnHit& part) {
  const Vec3 direction = Normalized(part.position() - GameManager::instance->playerTransform->position());
  const bool plain = !_destroyParticels;
  part.OnRaycastHit(direction, objectHitForce, m_itemBeingUsed ? useHitRegdoll : throwHitRegdoll, plain,
                    plain);
  // Replaces the flight speed, so the item drops instead of flying on.
  _rigidbody->velocity = {0, -2, 0};
  if (isFragile) DoParts();
  isCollided = true;
}

void InteractableItem::Blast() {
  isBlasted = true;
  if (audioSource) audioSource->Play();
  if (_fuseParticels) _fuseParticels->object().SetActive(false);
  if (_destroyParticels) _destroyParticels->Play();
  for (const Hit& hit : Physics::SphereCastAll(position(), kBlastRadius, kLeft, 2)) {
    const Ref<OnHit> part = OnHit::Of(hit.collider);
    if (!part || !part->aiCharacter->inSearchState) continue;
    part->OnRaycastHit(Normalized(hit.point - position()), blastForce, true, false, true);
  }
  _outerCollider->SetEnabled(false);
  blastTime = 0;
  // Has to be cleared before OnThrowItem, which starts no return while the fuse counts.
  countDown = false;
  OnThrowItem();
}

void InteractableItem::DoParts() {
  if (_destroyParticels) _destroyParticels->Play();
  PlayEffect(Effect::kShatter);
  _innerCollider->object().SetActive(false);
  SetFalling(false);
  _outerCollider->SetEnabled(false);
  Scatter(picesRigidBodys);
  // Goes by name, so that OnPickItem can cancel it.
  CallLater("ResetIntractable", resetTime, [this] { ResetIntractable(); });
}

void InteractableItem::HidePieces() {
  for (size_t i = 0; i < picesRigidBodys.size(); ++i) {
    RigidBody& piece = *picesRigidBodys[i];
    piece.object().SetActive(false);
    piece.isKinematic = true;
    piece.useGravity = false;
    piece.object().SetLocalPose(partsPoses_[i]);
  }
}

void InteractableItem::ResetIntractable() {
  _innerCollider->object().SetActive(true);
  SetFalling(true);
  _outerCollider->SetEnabled(true);
  HidePieces();
  _rigidbody->velocity = kZero;
  object().SetPose({startPosition, startRotation});
}

void InteractableItem::Conceal(bool underClothes) {
  DisabelRigidbody();
  // After a throw it now goes to the customers' spot on the dashboard, not to a place of its own.
  isDashboardItem = false;
  // isCollided keeps it from striking anyone while it is hidden; a use or a throw clears it.
  isItemCanBeSold = isCollided = true;
  destroyOnThrow |= isExplosive;
  if (!underClothes) return;
  SetCollidersEnabled(false);
  SetRendererLayers(object(), kUnderClothesLayer);
}

void InteractableItem::FallOut() {
  SetRendererLayers(object(), 0);
  SetCollidersEnabled(true);
  SetFalling(true);
  object().SetParent(nullptr);
}
