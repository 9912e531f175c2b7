/*
 * Runs the standing jump as a coroutine. VerticalJump starts it only from the ground and with
 * headroom, Fly then moves the body once a frame until the ground check succeeds, and
 * VerticalJumpLanding picks a light or a heavy landing. Meanwhile preventLocomotion makes
 * HandleUpdate return early, so that the two never move the body in the same frame; it is released
 * once the landing is over.
 */
#include "game/core/locomotion/locomotion_controller.h"

namespace Kelvo_ThirdPerson {

void LocomotionController::VerticalJump() {
  if (!verticalJump || !isGrounded) return;
  const Vec3 head = animator->bone(Bone::Head)->position();
  if (Physics::SphereCast(head, 0.15f, kUp, headHeightThreshold, environmentScanner->ObstacleLayer)) return;
  StartRoutine(HandleVerticalJump());
}

Routine LocomotionController::HandleVerticalJump() {
  co_await NextPhysicsStep();  // The parkour system hears the same key, and comes first.
  if (playerController->CurrentSystemState != SystemState::Locomotion) co_return;

  jumpMaxPosY = position().y - 1;
  isGrounded = false;
  preventLocomotion = true;
  // The rise lasts timeToJump seconds: with gravity -20 and 0.4 s, take-off is at 8 m/s.
  float velocityY = -Gravity() * timeToJump;
  currentSpeed *= 0.1f;
  animator->CrossFadeSeconds("Vertical Jump", 0.2f);
  co_await WaitSeconds(0.1f);

  Vec3 characterVelocity = characterController->velocity();
  while (playerController->CurrentSystemState == SystemState::Locomotion) {
    if (isGrounded) {
      targetRotation = rotation();
      playerController->IsInAir = false;
      co_await VerticalJumpLanding();
      preventLocomotion = false;
      co_return;
    }
    Fly(characterVelocity, velocityY);
    co_await NextFrame();
  }
}

// The frame rises at its mean vertical speed, so that the jump is as high at any frame rate.
void LocomotionController::Fly(Vec3& characterVelocity, float& velocityY) {
  playerController->IsInAir = true;
  // From 8 m/s at gravity -20, a 0.1 s frame leaves 6 m/s and moves the body at 7.
  const float before = std::exchange(velocityY, velocityY + Gravity() * Time::delta());
  const Vec3 steered = WithY(moveDir * jumpMoveSpeed, characterController->velocity().y);
  characterVelocity =
      WithY(MoveTowards(characterVelocity, steered, jumpMoveAcceleration * Time::delta()), velocityY);
  characterController->Move(WithY(characterVelocity, (before + velocityY) / 2) * Time::delta());
  // Ground is sought only on the way down; just after take-off the check could still touch the
  // floor and end the jump.
  if (velocityY < 0) GroundCheck();
  jumpMaxPosY = std::max(jumpMaxPosY, position().y);
  if (IsZero(moveDir)) return;
  TurnTowards(useMultiDirectionalAnimation ? targetRotation : LookRotation(moveDir), rotationSpeed * 100);
}

Routine LocomotionController::VerticalJumpLanding() {
  // The drop counts from the highest point reached, not from the take-off height.
  jumpHeightDiff = std::abs(jumpMaxPosY - position().y);
  if (jumpHeightDiff <= minJumpHeightForHardland) {
    animator->CrossFadeSeconds("LandAndStepForward", 0.1f);
    co_return;
  }
  characterController->Move(kDown);
  OnStartSystem(*this);
  EnableRootMotion();
  const Routine landing = DoLocomotionAction("Landing", false, nullptr, 0.1f);
  co_await landing;
  DisableRootMotion();
  OnEndSystem(*this);
}

}  // namespace Kelvo_ThirdPerson
