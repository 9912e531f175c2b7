#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/head_aim.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/decal_projector.h"
#include "engine/render/renderer.h"
#include "engine/scene/layers.h"
#include "game/modes/crowd/customers/hidden_item.h"
#include "game/modes/crowd/customers/on_hit.h"
#include "game/outfits/outfit_system.h"

namespace Orlesk {

using namespace Pellam::ModularCharacters;

// A customer's brain. The root follows a navigation agent that lives on an object of its own.
class AiCharacter : public Component, public AnimationEventListener {
 public:
  enum class CharacterState { Idle, Walking, Regdoll, GettingUp, Punch, Combat, Missile };
  using BoneRegdollTransform = Pose;                   // Local.
  using BodyPose = std::vector<BoneRegdollTransform>;  // One entry for each of `allBones`.
  using Completion = std::function<void(unsigned id)>;
  using Marks = std::vector<Ref<SceneObject>>;  // Oldest first.

  struct EyesLock {
    Ref<SceneObject> eyeTransform;
    float xOffset = 0;  // Degrees added to the pitch at close range.
  };

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;
  void OnAnimationEvent(std::string_view name) override;

  bool IsMale() const;  // False until the preset has loaded.
  bool IsCharacterMale() const { return IsMale(); }
  bool standsFree() const;  // Idle, and in the middle of nothing.

  void MoveTowerds(unsigned id, Vec3 position, Completion onComplete);  // Only when idle.
  void SendAiCharacterToClub();
  void SendAiCharacterToExit();
  void OnStampApply();
  void RemoveOutFitState(float stateTime);
  void LookatHeadWeight(float weight) { lookatHeadRig->weight = weight; }
  void SetEyesTarget(Ref<SceneObject> target, bool defaultTarget);

  // Hits, in ai_character_ragdoll.cpp.
  void OnHitReaction(OnHit& onHitBone, Vec3 hitDiraction);
  void OnHitToRegdoll(OnHit& onHitBone, Vec3 hitDiraction);
  void OnHitCollision(const Collision& collision, OutfitType outfitType);
  void RegDollState(bool state);
  void AnimationEvent_OnPunch();
  void CollisionDetectState(bool state) { detectCollision = state; }
  void ResetHitTransition() { animator->SetBool("Hit", false); }
  void DisableIncreasing() { isIncreasingStar = false; }
  void UpdateBones() { allBones = Hips->Subtree(); }

  // What is on the body, in ai_character_belongings.cpp.
  void GeneratePunchDeclas(int count);
  void GeneratePunchDeclas(Vec3 point);
  void GenerateBlastImpact();
  void DecalsStamps_ToList(SceneObject& decal);
  void OnToolRayCast();  // One frame of washing.
  void GenerateInteractableInBody(const BodyHidenInteractable& record);
  void EnableChestInteractable();
  bool IsHideSomethingInClothes() const { return hideinClothes; }

  // Gadgets, in ai_character_gadgets.cpp.
  void MissileSit(int missileIndex);
  void MissilState() {}  // The launch routine does all there is to do.
  void GenerateJetPack();
  void NoiseEffect();
  void SetToIdleFromSpin();
  void ScanLookAt(Ref<SceneObject> camera, int scanType);
  void ScanLookAt();
  void ScanType(int type);
  void VainsState(bool shown);
  void ChangeSkeletonMaterial(int index);
  void ScanLookAtDisable() { m_scanLookAt = false; }

  unsigned m_id = 0;
  Ref<Animator> animator;
  Ref<OutfitSystem> outfitSystem;
  Ref<NavMeshAgent> navMeshAgent;
  bool isStamped = false;
  bool inSearchState = false;  // Standing for inspection.
  CharacterState currentState = CharacterState::Idle;

  float navMeshAgentSpeed = 10;
  float rotationSpeed = 1;  // Degrees a second.
  float stopingDistance = 1;
  Vec3 targetPosition;
  Completion onMovementComlete;
  bool isMoving = false;
  bool isTurning = false;

  float talkingRepeatTime = 3;     // Silence between lines.
  float talkingTimeThreshold = 2;  // The length of the line.
  float m_talkingTimeWait = 0;
  bool isTalking = false;
  bool m_isOutfitRemoveState = false;
  float outfitRemoveVoiceTime = 0;
  float m_outfitVoiceTime = 0;
  bool m_isNoisePlaying = false;
  int m_noiseIndex = 0;
  float m_noiseWaitTime = 0;
  float m_noiseThresholdTime = 0;
  bool onExitMovement = false;  // Stamped, and saying so before leaving.
  float exitTimeThreshold = 0;
  float m_exitTime = 0;

  Ref<HeadAim> lookatHeadRig;
  EyesLock leftEye, rightEye;
  Ref<SceneObject> m_eyesLockTarget;
  bool m_defaultLookTarget = true;

  Ref<SceneObject> Hips;
  std::vector<Ref<RigidBody>> regdollRigidbodys;
  std::vector<Ref<SceneObject>> allBones;
  float getUpAfterTime = 3;
  float getUpResetBoneTime = 1;
  float m_getUpTime = 0;
  bool boneAllignmnet = false;  // Blending into the first pose of a get-up.
  bool standUpFromFront = false;
  LayerMask groundLayerMask = 0;
  bool detectCollision = false;  // The torso's landing is still to come.
  bool onceRegdollHappend = false;
  bool isIncreasingStar = false;

  float punchHitReactionTime = 0.1f;
  float punchRegdollRevertTime = 1;
  int punchCountToReactThreshold = 2;
  int m_punchCount = 0;
  float punchWaitTime = 5;
  float m_punchWait = 0;
  Ref<SceneObject> headBone;
  float rayCastDistance = 1;  // The reach of a punch, from the head.
  LayerMask layerMask = 0;
  float slapHitForce = 250;
  float punchHitForce = 50;

  Ref<SceneObject> faceDiractionTrasnform;
  Marks decalsStampsList, decalsPunchList, decalsBlastList;
  float m_washTime = 0;
  float m_washTimeThreshhold = 3;
  bool isFaceBlacked = false;

  std::vector<BodyHidenInteractable> m_BodyHideInteractbale;
  bool hideinClothes = false;
  Ref<SceneObject> chestPosTransform, leftHandPosTransform, rightHandPosTransform;
  Ref<SceneObject> leftPocketPosTransform, rightPocketPosTransform;

  Ref<SceneObject> m_missile;
  bool missileState = false;  // Has fallen off one, and not yet said so.

  Ref<SceneObject> scanMRIImageTransform, scanLookAtTransform;
  std::vector<MaterialPtr> skeletonMaterials;  // By scan type.
  std::vector<Ref<Renderer>> seletonMeshes;
  std::vector<Ref<SceneObject>> vainsObjects;
  bool m_scanLookAt = false;

 private:
  bool isLimp() const { return !animator->enabled(); }
  bool isDown() const;
  bool isRiding() const { return m_missile || !Hips->IsWithin(object()); }
  void EnterIdle();
  void Hush();

  void IdleStep();
  void Speak();
  void Chatter();
  void CountDownToLeaving();
  void Leave(const char* mood, float lineSeconds, Completion then);
  void WalkingStep();
  void StartWalking();
  void Arrive();
  void WalkOn();
  void Complete();
  void TurnTowards(Quat wanted);
  void FollowAgent() { object().SetPosition(navMeshAgent->position() + kUp * raisedBy()); }
  float raisedBy() const { return outfitSystem ? outfitSystem->raisedBy : 0; }  // By its soles.
  Vec3 standsAt() const { return position() - kUp * raisedBy(); }               // On the ground.
  void LockEye(const EyesLock& eye);

  void PreparePoses();
  void RecordPose(BodyPose& pose) const;
  void BlendPose(const BodyPose& from, const BodyPose& to, float t);
  void SetLimp(bool limp);
  void FitSoles();
  void LieDown();
  Routine Flinch();
  void EndFlinch();
  void PunchStep();
  void CombatStep();
  void RegdollStep();
  void BlendToStandUp();
  void GettingUpStep();
  void AlignWithHips();
  struct LimbPlaces {  // In the root's frame.
    Vec3 bend;         // Where the elbow or knee points, off the limb's line.
    Pose end;          // The wrist or ankle.
  };
  using BodyPlaces = std::array<LimbPlaces, kLimbCount>;
  void RecordEnds(BodyPlaces& places) const;
  void BlendEnds(float t);
  const BodyPose& _currentStandUpPose() const {
    return standUpFromFront ? _standupFrontPose : _standupBackPose;
  }

  void MarkFace(const DecalProjector& mark, int count, Marks& marks);
  SceneObject& HidingSpot(InteractableHideType type) const;
  Routine LaunchMissile(Ref<SceneObject> rocket);
  void BlowUpMissile(SceneObject& rocket);
  void FallOffMissile();

  BodyPose _standupFrontPose, _standupBackPose, _regdollPose, _puchAnimPose, _puchRegdollPose;
  // Lying and in the stand-up pose: the get-up draws the limbs straight from the one to the other.
  BodyPlaces regdollEnds_, standUpEnds_;
  float soleThickness_ = 0;  // Metres of raised sole that the feet's shapes have been given.
  RoutineHandle ride_, flinch_;
  float _elapsedBoneResetTime = 0;
  float _punchElapsedTime = 0;
};

}  // namespace Orlesk
