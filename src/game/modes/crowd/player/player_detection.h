#pragma once

#include "engine/physics/queries.h"
#include "engine/render/decal_projector.h"
#include "game/modes/crowd/body/first_person_controller.h"
#include "game/modes/crowd/hud/ui_manager.h"
#include "game/modes/crowd/items/interactable_item.h"
#include "game/modes/crowd/player/collider_detector.h"
#include "game/modes/crowd/player/gun.h"
#include "game/modes/crowd/player/hands_animation_controller.h"

// What an item that stands for a gadget turns into in the hands.
struct WeaponObject {
  std::vector<Ref<SceneObject>> weaponObjects;
  Ref<Gun> gun;
  bool isBothHandsWeapon = false;
  bool isRangedWeapon = false;
  bool isContainMultipleBullets = false;
  int effectIndex = 0;  // Of the particles and the sound of its knock-down.
  int hitSoundIndex = 0;
};

// What a camera has in the middle of the screen.
Hit CastThroughCentre(const Camera& camera, float length, LayerMask layers);

namespace Orlesk {

// Decides from what the player aims at and holds which actions the HUD offers, and carries them out.
class PlayerDetection : public Component {
 public:
  static inline Ref<PlayerDetection> ins;

  void OnCreate() override { ins = this; }
  void OnStart() override;
  void OnFrame() override;

  void OpenGate(int gateNum);
  void SetBulletIndex(int index);
  void TrumpetDetection();

  // Each swings, and lands on the body part in the detector if there is one.
  void PunchForce();
  void PunchForceToRegdoll(bool isSlap, bool regdoll);
  void HitObjectToRegdoll(bool isSlap, bool regdoll);
  void SlapForceToRegdoll(bool isSlap, bool isRight, bool regdoll);
  void PunchStamp(bool isAcceptStamp, const DecalProjector& projectorTemplate);

  Ref<UIManager> uiManager;
  Ref<Camera> _camera;
  LayerMask _interactMask = 0;
  float _interactDistance = 10;
  float _combatDistance = 1;
  Ref<SceneObject> pickedItemTransform, throwItemTransform, rightHandDirTransform, leftHandDirTransform;
  Ref<FirstPersonController> _firstPersonController;
  Ref<ColliderDetector> _detector;
  int bigPunchThreshHold = 2;
  float punchWaitTime = 1;
  std::vector<WeaponObject> gunsObjects;  // By an item's weaponIndex.
  std::vector<Ref<SceneObject>> Gates;    // By a key's number.
  bool _isEnabled = true;
  Hit hit;
  bool handIsFill = false;
  Ref<HandsAnimationController> handsAnimation;
  float itemLerp = 0;
  Ref<InteractableItem> currentIntrectableItem;  // Aimed at.
  Ref<InteractableItem> equipedIntrectableItem;
  bool itemIsPicking = false;  // Being drawn into the hand.
  Vec3 pickStartPosition, pickStartEuler;
  bool isWeaponState = false;
  int currentWeaponNumber = 0;
  bool isPunching = false;
  float m_punchWaitTime = 0;
  bool m_isOutFit = false;                  // Aiming at a body part.
  Ref<OnHit> currentOnHit;                  // The last one aimed at.
  Ref<InteractableItem> currentOutline;     // The last item focused.
  Ref<SceneObject> currentOutFitTransform;  // The worn piece that is lit.
  bool isBothHandWeapon = false;

 private:
  // In player_detection_aim.cpp.
  void Aim();
  void AimAtItem(InteractableItem& item);
  void AimAtBodyPart(OnHit& part);
  void AimAtScenery(bool found);
  void Focus(InteractableItem& item);
  void ReleaseFocusFor(const InteractableItem& item);
  void DropCurrentItem();
  void LightPiece(Ref<SceneObject> piece);
  void OfferSale(bool offered);

  void ReadKeys();
  void Grab();
  void TakePieceOff(OnHit& part);
  void TakeCopyFromBooth();
  void Equip(InteractableItem& item);
  void DrawIntoHand();
  void FinishDraw();
  void ShowGadget(bool shown);
  void Use();
  void Sell();
  void GiveRide(AiCharacter& customer);
  void Wear(OnHit& part);
  void Throw();
  void EmptyHand();
  void MindLiveItem();

  // In player_detection_hits.cpp.
  void StartBlow(bool slap);
  void CountPunchWait();
  Ref<OnHit> Swing();

  bool holding_ = false;  // Stays set when the held item is destroyed under the hand.
};

}  // namespace Orlesk
