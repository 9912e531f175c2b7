/*
 * Sets up the character's shared movement state, turns each frame's input into a direction
 * relative to the camera, and hands control over when another system takes the body or returns it.
 * Taking over stops locomotion and clears its speed; giving back takes up the facing that the
 * system left. The animator callbacks apply root motion and aim the look.
 */
#include "game/core/locomotion/locomotion_controller.h"

#include "game/core/scanner/ledge_layer.h"
#include "game/core/systems/tween.h"

namespace Kelvo_ThirdPerson {

// Keeps the configured speeds, so that ResetMoveSpeed can undo any later ChangeMoveSpeed.
void LocomotionController::OnCreate() {
  _walkSpeed = walkSpeed;
  _runSpeed = runSpeed;
  _sprintSpeed = sprintSpeed;
}

void LocomotionController::OnEnable() {
  OnHit.Subscribe(*this, [this](Vec3 dir, float damage) { TakeDamage(dir, damage); });
}

void LocomotionController::OnStart() {
  playerController = Get<PlayerController>();
  cameraObject = playerController->cameraObject;
  animator = Animator();
  environmentScanner = Get<EnvironmentScanner>();
  characterController = Get<CharacterController>();
  inputManager = Get<LocomotionInputManager>();
  // Balancing scales the capsule from these two values, so they must be read while it still has
  // its full size.
  controllerDefaultHeight = characterController->height();
  controllerDefaultYOffset = characterController->center().y;
  // Ledges count as ground from here on for the probes that are given this mask.
  groundLayer |= LedgeLayerBit();
  targetRotation = rotation();  // Or it would swing round to +z as the scene opens.
}

void LocomotionController::OnFrame() {
  moveInput = {inputManager->DirectionInput.x, 0, inputManager->DirectionInput.y};
  moveAmount = Length(moveInput);
  // Clamped, so a keyboard diagonal of (1, 1), 1.41 long, asks for no more than a straight push,
  // while a half-tilted stick keeps its 0.5. `moveAmount` keeps the unclamped length.
  moveDir = desiredMoveDir = ClampLength(playerController->CameraPlanarRotation() * moveInput, 1);
  if (setDefaultStateToRunning) sprintModeTimer = moveAmount == 1 ? sprintModeTimer + Time::delta() : 0;
}

void LocomotionController::OnStartSystem(SystemBase& systemBase) {
  // Focus is taken from every system before this one gets it, so that two do not drive the body at
  // once.
  playerController->UnfocusAllSystem();
  systemBase.IsInFocus = true;
  systemBase.EnterSystem();
  preventLocomotion = true;
  currentSpeed = kZero;
  playerController->SetSystemState(systemBase.State());
  targetRotation = rotation();
  isGrounded = false;
  // The blend values fade out over 0.15 s instead of snapping. Each callback copies `id`, since it
  // runs on after the loop has ended.
  for (const ParameterId id : {Params::moveAmount, Params::rotation, Params::idleType}) {
    StartRoutine(TweenVal(animator->GetFloat(id), 0, 0.15f,
                          [this, id](float value) { animator->SetFloat(id, value); }));
  }
}

void LocomotionController::OnEndSystem(SystemBase& systemBase) {
  systemBase.IsInFocus = false;
  systemBase.ExitSystem();
  playerController->ResetState();
  // The system may have turned the body; with the old target, locomotion would swing it back.
  targetRotation = rotation();
  preventLocomotion = false;
}

void LocomotionController::StandStill() {
  if (!animator) return;  // It has not started.
  // A stopped action never reaches the lines that clear its flags, so they are cleared by hand
  // below; otherwise movement would stay frozen.
  StopAllRoutines();
  preventLocomotion = useRootMotion = useRootmotionMovement = turnBack = false;
  currentSpeed = kZero;
  ySpeed = 0;
  targetRotation = rotation();
  animator->SetFloat(Params::moveAmount, 0);
}

void LocomotionController::ChangeMoveSpeed(float walk, float run, float sprint) {
  walkSpeed = walk;
  runSpeed = run;
  sprintSpeed = sprint;
}

void LocomotionController::HandleTurningAnimation(bool enable) {
  enableTurningAnim = enable;
  if (!enable) animator->SetFloat(Params::rotation, 0);
}

void LocomotionController::OnAnimatorMove(engine::Animator& moved) {
  if (!useRootMotion) return;
  object().SetRotation(rotation() * moved.deltaRotation());
  // The clip's turn is applied for every root-motion action, its travel only for those that asked
  // for it.
  if (useRootmotionMovement) object().Translate(moved.deltaPosition());
}

void LocomotionController::OnAnimatorIk(engine::Animator& posed) {
  if (!cameraObject) return;
  // Measured on the current pose, so the look target comes down with a body that crouches.
  const float torso = Distance(posed.bone(Bone::Hips)->position(), posed.bone(Bone::Head)->position());
  posed.SetLookAtPosition(cameraObject->position() + cameraObject->forward() * 5.0f + kUp * torso);
}

void LocomotionController::Damp(ParameterId parameter, float value, float dampTime) {
  animator->SetFloat(parameter, value, dampTime, Time::delta());
}

void LocomotionController::TurnTowards(Quat facing, float degreesPerSecond) {
  if (playerController->PreventRotation) return;
  // At 500 degrees a second and a frame of 0.02 s this turns by at most 10 degrees, and stops at
  // `facing`.
  object().SetRotation(RotateTowards(rotation(), facing, degreesPerSecond * Time::delta()));
}

}  // namespace Kelvo_ThirdPerson
