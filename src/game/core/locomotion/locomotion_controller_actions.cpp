/*
 * Runs one-shot animations that take movement over: the drop from a ledge, the run's stop and the
 * half turn. Each checks its conditions, sets the animator's parameters and starts the shared
 * routine, which freezes locomotion, lets the clip move or turn the body and frees it at the end.
 * A half turn can cut into another action, and a system that takes focus ends any of them.
 */
#include "game/core/locomotion/locomotion_controller.h"

namespace Kelvo_ThirdPerson {

Routine LocomotionController::DoLocomotionAction(std::string anim, bool rootMovement,
                                                 std::function<void()> onComplete, float crossFadeTime,
                                                 std::optional<Quat> facing, bool setMoveAmount) {
  preventLocomotion = true;
  useRootmotionMovement = rootMovement;
  EnableRootMotion();
  animator->CrossFade(anim, crossFadeTime);
  // The cross-fade needs a frame to begin before nextState() can give the length of the state
  // being faded in.
  co_await NextFrame();

  const float length = animator->nextState().length;
  for (float timer = 0; timer <= length;) {
    if (playerController->FocusedScript() && !IsInFocus) {  // Two owners would each apply the root motion.
      useRootMotion = useRootmotionMovement = turnBack = false;
      co_return;
    }
    // The interrupted action ends without its `onComplete`. `turnBack` keeps the turn's own
    // routine from starting a second turn.
    if (!turnBack && Turnback()) co_return;  // The turn's own action restores the flags.
    if (setMoveAmount)
      Damp(Params::moveAmount, moveAmount * (setDefaultStateToRunning ? 1 : 0.5f), length * 1.3f);
    if (facing) TurnTowards(*facing, 500);
    timer += Time::delta();
    co_await NextFrame();
  }
  DisableRootMotion();
  useRootmotionMovement = false;
  // Runs before movement is freed, so the speed and facing that a callback sets are in place when
  // locomotion resumes.
  if (onComplete) onComplete();
  preventLocomotion = false;
}

bool LocomotionController::TryDropDown() {
  if (!inputManager->Drop || IsZero(desiredMoveDir) || preventLocomotion || !isOnLedge) return false;
  if (!LedgeGuard{*environmentScanner}.IsFreeToDrop()) return false;

  StartRoutine(DoLocomotionAction("Jump Down", true, {}, 0.2f, LookRotation(desiredMoveDir)));
  // Leaving the ground is recorded at once, and the cleared `isOnLedge` keeps a held drop key from
  // starting a second drop.
  isOnLedge = isGrounded = false;
  animator->SetBool(Params::IsGrounded, false);
  return true;
}

void LocomotionController::RunToStop(float sidewaysSpeed) {
  currentSpeed = kZero;
  animator->SetBool(Params::turnback_Mirror, sidewaysSpeed > 0.03f);
  // Copied now, because `moveAmount` falls to 0 when the clip is done.
  animator->SetFloat(Params::runToStopAmount, MoveAmount());
  StartRoutine(DoLocomotionAction(
      "Run To Stop", false, [this] { animator->SetFloat(Params::moveAmount, 0); }, 0.3f));
}

bool LocomotionController::Turnback() {
  if (IsZero(moveInput) || IsZero(desiredMoveDir)) return false;
  setTargetRotation(desiredMoveDir, velocityRotation);
  const float angle = SignedAngle(forward(), velocityRotation * kForward, kUp);
  // A request 140 degrees off the facing may turn, one 120 degrees off may not. The default
  // threshold of -0.01 admits a body at rest, whose amount is 0; a balancing one is refused.
  if (std::abs(angle) <= 130 || MoveAmount() <= QuickTurnThreshhold || IdleType() >= 0.2f) return false;
  if (!HasRoomToTurn()) return false;

  turnBack = true;
  animator->SetBool(Params::turnback_Mirror, angle <= 0);
  const float fade = animator->IsInState("Locomotion") ? 0.08f : 0.2f;
  StartRoutine(DoLocomotionAction(
      "Running Turn 180", false, [this] { FinishTurnback(); }, fade, {}, true));
  return true;
}

bool LocomotionController::HasRoomToTurn() const {
  const Vec3 shin = position() + kUp * 0.1f;
  // The faster the run, the further ahead ground is needed: 0.3 m at rest, about 0.97 m at an
  // amount of 1. It may lie at most 0.2 m below the feet, and no wall may stand within 0.6 m.
  return Physics::Raycast(shin + forward() * (0.3f + MoveAmount() / 1.5f), kDown, 0.3f) &&
         !Physics::Raycast(shin, forward(), 0.6f);
}

void LocomotionController::FinishTurnback() {
  // The run goes on in the new facing without building up again: at a run speed of 4.5 and an
  // amount of 0.5 it leaves at 2.25.
  currentSpeed = forward() * runSpeed * MoveAmount();
  characterController->Move(currentSpeed * Time::delta());
  targetRotation = rotation();
  turnBack = false;
}

}  // namespace Kelvo_ThirdPerson
