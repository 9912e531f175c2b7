#include <algorithm>
#include <cmath>

#include "game/core/locomotion/locomotion_controller.h"

namespace Kelvo_ThirdPerson {
namespace {

// Vertical speeds, in metres a second.
constexpr float kFrozenSpeed = -5;
constexpr float kGroundPush = -10;
constexpr float kHardLandingSpeed = -20;
constexpr float kTerminalSpeed = -30;

constexpr float kAutoSprintSeconds = 2;
constexpr float kStoppedShort = 1e-4f;  // Metres of a frame's fall that something took away.
// The longest piece of a frame's run on the ground, in seconds. A move starts, and the ledge guard looks,
// only between pieces, so a longer piece starts a move held in reach up to that much of a sprint nearer the
// face: the game's own physics step (a thirtieth of a second) let 30 fps start it 4 cm nearer than 60 fps.
constexpr float kLongestRunPiece = 0.02f;

// The vertical speed of a fall that started at `startSpeed` when it has come `fallen` metres down (negative).
float SpeedAfterFalling(float startSpeed, float fallen, float gravity) {
  const float squared = std::max(0.0f, startSpeed * startSpeed + 2 * gravity * fallen);
  return std::max(-std::sqrt(squared), kTerminalSpeed);
}

}  // namespace

void LocomotionController::HandleUpdate() {
  if (preventLocomotion || UseRootMotion) {
    ySpeed = kFrozenSpeed;
    return;
  }
  animator->SetFloat("locomotionType", useMultiDirectionalAnimation);
  const bool wasGrounded = isGrounded;
  GroundCheck();
  if (isGrounded && !wasGrounded) HandleLanding();

  velocity = kZero;
  if (inputManager->JumpKeyDown) VerticalJump();
  const float startSpeed = ySpeed;
  if (!isGrounded) {
    ySpeed = Clamp(ySpeed + Gravity() * Time::delta(), kTerminalSpeed, -Gravity() * timeToJump);
  } else if (!Walk()) {
    return;
  }
  MoveBody(startSpeed);
  FaceMoveDir();
}

void LocomotionController::GroundCheck() {
  isGrounded =
      Physics::AnyInSphere(object().TransformPoint(groundCheckOffset), groundCheckRadius, groundLayer);
  animator->SetBool(Params::IsGrounded, isGrounded);
}

void LocomotionController::HandleLanding() {
  if (ySpeed >= kHardLandingSpeed) return animator->SetFloat(Params::fallAmount, 0);
  playerController->OnLand(Clamp(-ySpeed * 0.0007f, 0, 0.01f), 1);
  animator->SetFloat(Params::fallAmount, Clamp(-ySpeed * 0.06f, 0.6f, 1));
  StartRoutine(DoLocomotionAction("Landing", true));
}

// False when the character has left the ground over a ledge.
bool LocomotionController::Walk() {
  ySpeed = kGroundPush;
  moveSpeed = ChooseSpeed() * (crouchVal == 1 ? 0.6f : SpeedFactor());
  Damp(Params::idleType, crouchVal, 0.5f);
  velocity = desiredMoveDir * moveSpeed;
  if (enableTurningAnim) DetectTurning();
  if (TryDropDown()) return false;
  currentSpeed =
      MoveTowards(currentSpeed, velocity, (IsZero(velocity) ? deceleration : acceleration) * Time::delta());
  FeedBlendValues();
  return true;
}

float LocomotionController::ChooseSpeed() {
  if (inputManager->ToggleRun) ToggleRunning();
  const bool autoSprint = setDefaultStateToRunning && sprintModeTimer > kAutoSprintSeconds;
  const bool hurrying = inputManager->SprintKey || autoSprint;
  if (!hurrying) return setDefaultStateToRunning ? runSpeed : walkSpeed;
  const float straightness = Dot(Normalized(Flat(currentSpeed)), forward());
  return enableSprint && straightness > sprintDirectionThreshold ? Lerp(runSpeed, sprintSpeed, straightness)
                                                                 : runSpeed;
}

// A walk chosen ends the automatic sprint: it needs two more seconds of running straight on.
void LocomotionController::ToggleRunning() {
  setDefaultStateToRunning = !setDefaultStateToRunning;
  if (!setDefaultStateToRunning) sprintModeTimer = 0;
}

float LocomotionController::SpeedFactor() const {
  return useMultiDirectionalAnimation && crouchVal != 1 ? speedMultiplier : 1;
}

void LocomotionController::DetectTurning() {
  const Vec3 angles = object().eulerAngles(), change = angles - std::exchange(prevAngle, angles);
  const float threshold = moveSpeed >= runSpeed ? 0.025f : 0.1f;
  rotationValue = SqrLength(change) < threshold ? 0 : Sign(change.y) * 0.5f;
  Damp(Params::rotation, rotationValue, 0.35f);
}

void LocomotionController::FeedBlendValues() {
  const Vec3 travel = Flat(characterController->velocity());
  const float fullSpeed = runSpeed * SpeedFactor();
  const float ahead = Dot(travel, forward()) / fullSpeed, sideways = Dot(travel, right());
  Damp(Params::moveAmount, ahead, 0.2f);
  Damp(Params::strafeAmount, sideways / fullSpeed, 0.2f);

  const bool halting = IsZero(velocity) || ahead < 0.1f;
  if (playQuickStopAnimation && MoveAmount() > runToStopThreshhold && halting && IdleType() < 0.2f) {
    RunToStop(sideways);
  } else if (playQuickTurnAnimation) {
    Turnback();
  }
}

// The guard turns the step that the body runs, not the motion that it keeps. Carried on, each turn would be
// turned again by probes laid out along it, once a frame, and the frame rate would decide where a turn at an
// edge leads: off a beam's end along the deck's edge at one rate, onto the beam at the next. A stop is kept.
Vec3 LocomotionController::GuardLedges() {
  currentSpeed.y = 0;
  const Vec3 heading = Normalized(currentSpeed);
  moveDir = heading;
  if (!preventFallingFromLedge || !playerController->PreventFallingFromLedge) return currentSpeed;
  const Movement guarded = LedgeMovement(heading, currentSpeed);
  moveDir = guarded.direction;
  const bool slides = Dot(heading, Normalized(moveDir)) >= slidingMovementThresholdFromLedge - 0.02f;
  const Vec3 step = slides ? guarded.velocity : kZero;
  if (IsZero(step)) currentSpeed = kZero;
  return step;
}

// A fall moves at the frame's mean vertical speed; one that something stops within the frame keeps the speed
// that it had there, and a frame on the ground that walks off an edge falls from where it stood. So the same
// drop lands at the same speed at any frame rate.
void LocomotionController::MoveBody(float startSpeed) {
  velocity.y = ySpeed;
  if (isGrounded) startSpeed = ySpeed;
  const float verticalSpeed = isGrounded ? ySpeed : (startSpeed + ySpeed) / 2;
  const float height = position().y;
  // A long frame runs in short pieces, the ledge guard looks ahead of each, and a
  // move that a system starts on the way starts where the body then is: at a low frame rate the body would
  // otherwise run a whole frame on, past an edge or into what the move was for, and the frame rate would
  // decide where it stops or where the move begins.
  const float longest = std::min(Time::physicsStep(), kLongestRunPiece);
  const int pieces =
      isGrounded ? std::max(1, static_cast<int>(std::ceil(Time::delta() / longest - 1e-3f))) : 1;
  const float piece = Time::delta() / static_cast<float>(pieces);
  float ran = 0;
  for (int i = 0; i < pieces; ++i) {
    const Vec3 step = GuardLedges();
    characterController->Move(WithY(step, verticalSpeed) * piece, piece);
    ran += piece;
    if (playerController->TakenOverMidRun()) break;
  }
  const float fallen = position().y - height;
  const bool stoppedShort = fallen > verticalSpeed * ran + kStoppedShort;
  if (verticalSpeed < 0 && (isGrounded || stoppedShort))
    ySpeed = SpeedAfterFalling(startSpeed, fallen, Gravity());
  const Vec3 moved = characterController->velocity();
  if (preventWallSlide && Length(moved) > 0.05f) moveDir = Flat(moved);
}

void LocomotionController::FaceMoveDir() {
  if (playerController->PreventRotation) {
    targetRotation = rotation();
    return;
  }
  setTargetRotation(moveDir, targetRotation);
  TurnTowards(targetRotation, rotationSpeed * Lerp(100, 200, moveSpeed / runSpeed));
}

void LocomotionController::setTargetRotation(Vec3 direction, Quat& facing) const {
  const Vec3 view = Flat(cameraObject->forward());
  if (IsZero(direction)) {
    if (faceCameraForwardWhenIdle) facing = LookRotation(view);
    return;
  }
  if (!useMultiDirectionalAnimation) {
    facing = LookRotation(direction);
    return;
  }
  const float balancing = IdleType();
  const bool backwards =
      rotateHipForBackwardAnimation && Dot(direction, view) + 0.35f <= 0 && balancing <= 0.5f;
  const Vec3 blended =
      backwards ? Lerp(-direction, view, playerDirectionBlend - backwardHipRotationBlend - balancing)
                : Lerp(direction, view, playerDirectionBlend - balancing);
  const Vec3 hips = LookRotation(blended) * kForward;
  const float intoStride = Dot(hips, Normalized(direction)) - (1 - forwardHipRotationBlend) - balancing;
  facing = LookRotation(Lerp(hips, direction, intoStride));
}

}  // namespace Kelvo_ThirdPerson
