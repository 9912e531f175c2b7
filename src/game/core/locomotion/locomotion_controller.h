#pragma once

#include <optional>

#include "engine/physics/character_controller.h"
#include "game/core/input/locomotion_input_manager.h"
#include "game/core/locomotion/ledge_guard.h"
#include "game/core/systems/animator_parameters.h"
#include "game/core/systems/damagable.h"
#include "game/core/systems/player_controller.h"

namespace Kelvo_ThirdPerson {

enum class BalanceWalkDetectionType { Dynamic, Tagged, Both };

// Ground movement: walking, turning, falling, balancing and the jump on the spot. It is also the body that
// the other systems borrow.
class LocomotionController : public SystemBase,
                             public ICharacter,
                             public IDamagable,
                             public RootMotionHandler,
                             public IkHandler {
 public:
  SystemState State() const override { return SystemState::Locomotion; }
  void HandleUpdate() override;
  void HandleFixedUpdate() override;

  float Gravity() const override { return -20; }
  Ref<engine::Animator> Animator() const override { return animator ? animator : Get<engine::Animator>(); }
  void SetAnimator(Ref<engine::Animator> next) override { animator = next; }
  Vec3 MoveDir() const override { return desiredMoveDir; }
  void SetMoveDir(Vec3 direction) { desiredMoveDir = direction; }
  bool IsGrounded() const override { return isGrounded; }
  void OnStartSystem(SystemBase& systemBase) override;
  void OnEndSystem(SystemBase& systemBase) override;

  Ref<IDamagable> Parent() override { return this; }
  void TakeDamage(Vec3 /*dir*/, float damage) { Health = std::max(Health - damage, 0.0f); }
  bool IsDead() const { return Health <= 0; }

  float MoveAmount() const { return animator->GetFloat(AnimatorParameters::moveAmount); }
  bool IsCrouching() const { return crouchVal > 0.5f; }
  void ChangeMoveSpeed(float walk, float run, float sprint);
  void ResetMoveSpeed() { ChangeMoveSpeed(_walkSpeed, _runSpeed, _sprintSpeed); }
  void EnableRootMotion() { prevValue = std::exchange(useRootMotion, true); }
  void DisableRootMotion() { prevValue = std::exchange(useRootMotion, false); }
  void HandleTurningAnimation(bool enable);
  void StandStill();  // After a teleport: forgets its speed, its facing and any action under way.
  // Plays one state with movement frozen. `crossFadeTime` is a fraction of that state.
  Routine DoLocomotionAction(std::string anim, bool rootMovement = false,
                             std::function<void()> onComplete = {}, float crossFadeTime = 0.2f,
                             std::optional<Quat> facing = {}, bool setMoveAmount = false);
  // Leaves `facing` alone when there is nothing to face.
  void setTargetRotation(Vec3 direction, Quat& facing) const;

  Movement LedgeMovement(Vec3 currMoveDir, Vec3 currVelocity);
  void HandleBalanceOnNarrowBeam();
  void HandleBalanceOnNarrowBeamWithTag();
  void VerticalJump();

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override { OnHit.Unsubscribe(*this); }
  void OnAnimatorMove(engine::Animator& moved) override;
  void OnAnimatorIk(engine::Animator& posed) override;

  float sprintSpeed = 6.5f;
  float runSpeed = 4.5f;  // Also the speed at which the animator's blend values are 1.
  float walkSpeed = 2;
  float rotationSpeed = 2.5f;  // Times 100 degrees a second when still, times 200 in a run.
  float acceleration = 8;
  float deceleration = 6;
  bool enableSprint = true;
  bool setDefaultStateToRunning = true;
  bool useMultiDirectionalAnimation = false;  // Strafes, facing where the camera looks.
  float playerDirectionBlend = 1;
  bool faceCameraForwardWhenIdle = false;
  float speedMultiplier = 0.8f;  // While strafing.
  float sprintDirectionThreshold = 0.9f;
  float forwardHipRotationBlend = 0.5f;
  bool rotateHipForBackwardAnimation = true;
  float backwardHipRotationBlend = 0.8f;
  bool verticalJump = false;
  float timeToJump = 0.4f;  // Seconds to the apex.
  float jumpMoveSpeed = 4;
  float jumpMoveAcceleration = 4;
  bool preventFallingFromLedge = true;
  float slidingMovementThresholdFromLedge = -1;  // The cosine of the sharpest turn along an edge.
  bool preventLedgeRotation = false;
  bool preventWallSlide = false;
  bool enableBalanceWalk = true;
  BalanceWalkDetectionType balanceWalkDetectionType = BalanceWalkDetectionType::Dynamic;
  bool enableTurningAnim = true;
  bool playQuickTurnAnimation = true;
  float QuickTurnThreshhold = -0.01f;
  bool playQuickStopAnimation = false;
  float runToStopThreshhold = 0.4f;
  float groundCheckRadius = 0.2f;
  Vec3 groundCheckOffset{0, 0.15f, 0.07f};
  LayerMask groundLayer = LayerBit(0);
  float controllerDefaultHeight = 0.87f;  // These two are taken from the capsule at the start.
  float controllerDefaultYOffset = 1.7f;
  float footOffset = 0.1f;
  float footRayHeight = 0.8f;
  float minJumpHeightForHardland = 3;
  float headHeightThreshold = 0.75f;

  bool isOnLedge = false;
  float crouchVal = 0;  // 1 on a narrow beam.
  bool preventLocomotion = false;

 private:
  using Params = AnimatorParameters;

  float IdleType() const { return animator->GetFloat(Params::idleType); }
  void Damp(ParameterId parameter, float value, float dampTime);
  void TurnTowards(Quat facing, float degreesPerSecond);

  void GroundCheck();
  void HandleLanding();
  bool Walk();
  float ChooseSpeed();
  void ToggleRunning();
  float SpeedFactor() const;
  void DetectTurning();
  bool TryDropDown();
  void FeedBlendValues();
  void RunToStop(float sidewaysSpeed);
  bool Turnback();
  bool HasRoomToTurn() const;
  void FinishTurnback();
  Vec3 GuardLedges();  // The velocity for the next piece of the move.
  void MoveBody(float startSpeed);
  void FaceMoveDir();

  void Balance(bool onBeam, const std::function<bool()>& runsAlong);
  Routine HandleVerticalJump();
  void Fly(Vec3& characterVelocity, float& velocityY);
  Routine VerticalJumpLanding();

  Ref<PlayerController> playerController;
  Ref<SceneObject> cameraObject;
  Ref<engine::Animator> animator;
  Ref<EnvironmentScanner> environmentScanner;
  Ref<CharacterController> characterController;
  Ref<LocomotionInputManager> inputManager;

  Vec3 currentSpeed;  // What the body moves with, level, before the ledge guard turns a step of it.
  Vec3 velocity;      // What the player asks for.
  float moveSpeed = 0;
  float ySpeed = 0;
  bool isGrounded = false;
  Vec3 desiredMoveDir;
  Vec3 moveInput;
  float moveAmount = 0;
  Vec3 moveDir;  // What to face.
  Quat targetRotation, velocityRotation;
  float rotationValue = 0;
  Vec3 prevAngle;
  float DynamicCrouchVal = 0;
  bool turnBack = false;
  bool useRootMotion = false, useRootmotionMovement = false, prevValue = false;
  float sprintModeTimer = 0;
  float _walkSpeed = 0, _runSpeed = 0, _sprintSpeed = 0;
  float jumpMaxPosY = 0, jumpHeightDiff = 0;
};

}  // namespace Kelvo_ThirdPerson
