#pragma once

#include "engine/animation/listeners.h"
#include "engine/scene/event.h"
#include "game/core/systems/character.h"

namespace Kelvo_ThirdPerson {

struct CameraSettings;

// Drives the character's movement systems: the one that holds focus alone, or else every enabled one.
class PlayerController : public Component, public RootMotionHandler {
 public:
  struct RecoilInfo {
    Vec2 CameraRecoilAmount{0.3f, 2};  // Degrees of yaw and pitch.
    float CameraRecoilDuration = 0.3f;
    float recoilPhasePercentage = 0.2f;  // The share of the duration that the kick takes.
    Vec2 minRecoilAmount{0.2f, 1};
  };

  static constexpr SystemState DefaultSystemState = SystemState::Locomotion;

  Ref<SystemBase> FocusedScript() const;
  SystemState FocusedSystemState() const;
  void SetSystemState(SystemState newState);
  void ResetState() { SetSystemState(DefaultSystemState); }
  void PreviousState() { CurrentSystemState = PreviousSystemState; }
  void Register(SystemBase& script, bool reorderScripts = false);
  void Unregister(SystemBase& script);
  void UnfocusAllSystem();
  // Asks the systems whether one of them takes the body over where a frame's run has brought it so far.
  bool TakenOverMidRun();
  // Gives control to `system`, then waits for WaitToStartSystem to clear.
  Routine OnStartSystem(Ref<SystemBase> system);
  Quat CameraPlanarRotation() const { return LookRotation(Flat(cameraObject->forward())); }

  void OnCreate() override;
  void OnStart() override;
  void OnPhysicsStep() override { Dispatch(&SystemBase::HandleFixedUpdate); }
  void OnFrame() override { Dispatch(&SystemBase::HandleUpdate); }
  void OnAnimatorMove(Animator& moved) override;

  std::vector<Ref<SystemBase>> managedScripts;  // In the order of dispatch.
  SystemState CurrentSystemState = DefaultSystemState;
  SystemState PreviousSystemState = DefaultSystemState;
  bool WaitToStartSystem = false;
  Ref<SceneObject> cameraObject;
  Ref<Animator> animator;
  Ref<ICharacter> player;
  Event<float, float> OnStartCameraShake;  // Amount and seconds.
  Event<std::shared_ptr<CameraSettings>> SetCustomCameraState;
  Event<const RecoilInfo&> CameraRecoil;
  Event<float, float> OnLand;  // Amount and seconds of the shake that the landing deserves.
  bool IsInAir = false;
  bool PreventRotation = false;
  bool PreventFallingFromLedge = true;

 private:
  void Dispatch(void (SystemBase::*handler)());
  Ref<SystemBase> FirstSystemIn(SystemState state) const;
};

using RecoilInfo = PlayerController::RecoilInfo;

}  // namespace Kelvo_ThirdPerson
