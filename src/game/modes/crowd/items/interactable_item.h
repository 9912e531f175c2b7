#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "game/modes/crowd/customers/hidden_item.h"
#include "game/modes/crowd/customers/on_hit.h"
#include "game/modes/crowd/items/ad_canvas_intractable.h"
#include "game/modes/crowd/items/outfit_tints.h"

constexpr std::string_view kInteractableTag = "Intreactable";

// Puts the objects of the renderers under `root` on a layer.
void SetRendererLayers(const SceneObject& root, int layer);
// Shows the shards of something that has broken, and tosses them up.
void Scatter(const std::vector<Ref<RigidBody>>& pieces);

// Anything that the player can take, use, throw or sell. Its object bears kInteractableTag.
class InteractableItem : public Component, public ContactListener, public Orlesk::Concealable {
 public:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void Conceal(bool underClothes) override;
  void FallOut() override;

  void OnSetFocus();  // At every frame that it is aimed at.
  void OnLostFocus();
  void OnPickItem();
  void OnUseItem();
  void OnThrowItem();
  void OnCollidedState(bool state) { isCollided = state; }
  void EnableRigidbody(Vec3 direction);
  void DisabelRigidbody() { SetFalling(false); }
  void SetCollidersEnabled(bool enabled);

  int GetPrice() const { return itemPrice; }
  int GetSellPrice() { return m_sellPrice = sellPrice; }
  bool IsRewardEnable() const { return isRewardedAdUnlock; }
  bool IsRewardAdTimeRunnig() const { return adCanvasIntract && adCanvasIntract->adTimeIsRunning; }
  void RewardFillAmount(float amount) { adCanvasIntract->FillAmount(amount); }
  void ShowLockCanvas(bool shown);

  void GetColorPreset() { colorPresets.ReadFrom(object()); }
  void SaveOutfitColorFromCharacter(const SceneObject& piece) const { colorPresets.ApplyTo(piece); }
  void SetOutfitColor(const OutfitColorPreset& preset) { preset.ApplyTo(object()); }

  std::string taskString;  // The HUD's task while it is held.
  int itemTypeIndex = 0;
  bool isPickable = true;
  bool isFragile = false;
  bool isKey = false;
  bool isScaner = false;
  bool isExplosive = false;
  bool explodeOnHit = false;
  float waitToExplode = 3;
  float blastForce = 10;
  bool isMissile = false;
  int missileIndex = 0;
  bool isJetpack = false;
  bool isWeaponObject = false;
  int weaponIndex = 0;
  bool isDashboardItem = true;  // Goes back to its place after a throw.
  bool isOutfitItem = false;
  bool isBoothButton = false;  // Always offered for grabbing.
  bool isBoothItem = false;    // Grabbing takes a copy.
  bool isSellItem = false;     // A place to sell at.
  bool isItemCanBeSold = false;
  bool hitEffect = true;  // Hits a customer that it flies into.
  bool throwHitRegdoll = false;
  bool useHitRegdoll = false;
  float objectHitForce = 10;
  int itemPrice = 0;
  int sellPrice = 0;
  Ref<RigidBody> _rigidbody;
  Ref<Collider> _innerCollider;  // Solid, on the child that holds the model.
  Ref<Collider> _outerCollider;  // A trigger.
  float throwForce = 50;
  Vec3 pickedOffset;
  Vec3 normalScale = kOne;
  Vec3 pickedScale{0.7f};
  Vec3 pickedRotation;
  float pickingSpeed = 5;  // Draws into the hand a second.
  float resetTime = 6;
  Ref<ParticleSystem> _destroyParticels, _fuseParticels;
  Ref<SceneObject> polParticles;
  std::vector<Ref<RigidBody>> picesRigidBodys;
  bool isRewardedAdUnlock = false;  // Locked until a video has been watched.
  Ref<ADCanvasIntractable> adCanvasIntract;
  Vec3 startPosition;
  Quat startRotation;
  bool isGroundContactCalled = false;  // This throw's return has begun.
  OutfitColorPreset colorPresets;
  bool destroyOnThrow = false;
  int m_sellPrice = 0;
  float blastTime = 0;
  bool countDown = false;
  Ref<AudioSource> audioSource;
  bool isBlasted = false;
  bool isCollided = false;  // Has hit since it was last thrown or used.
  bool m_itemBeingUsed = false;
  bool isThrown = false;
  int keyNum = 0;

 private:
  void OnRewardCallBack();
  void SetFalling(bool falling);
  void Strike(Orlesk::OnHit& part);
  void Blast();
  void DoParts();
  void HidePieces();
  void ResetIntractable();
  Routine Return();
  void LayOnDashboard();
  void DisableThrown() { isThrown = false; }

  std::vector<Pose> partsPoses_;  // Local.
  RoutineHandle returning_;
};
