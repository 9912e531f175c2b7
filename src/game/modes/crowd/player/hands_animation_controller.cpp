/*
 * Raises, alternates and lowers the player's fists. A punch in two-handed mode starts an idle time
 * that OnFrame measures, and each further one restarts it.
 */
#include "game/modes/crowd/player/hands_animation_controller.h"

#include "game/modes/crowd/player/player_detection.h"

namespace Orlesk {

void HandsAnimationController::OnStart() { playerDetection = Get<PlayerDetection>(); }

void HandsAnimationController::OnFrame() {
  if (!isPunchState) return;
  if (m_punchIdleUpdateTime > punchAnimationIdleTime) PunchToIdleAnimation();
  m_punchIdleUpdateTime += Time::delta();
}

void HandsAnimationController::GrabAnimationState(bool state) {
  rightHandAnim->SetBool("Equip", state);
  // Grabbing leaves the fists alone; letting go lowers both.
  if (state) return;
  leftHandAnim->SetBool("PunchBool", false);
  rightHandAnim->SetBool("PunchBool", false);
}

void HandsAnimationController::RaiseFreeFists(bool raised) {
  isPunchState = raised;
  leftHandAnim->SetBool("PunchBool", raised);
  // A busy right hand is left as it is.
  if (!isRightHandBusy) rightHandAnim->SetBool("PunchBool", raised);
}

void HandsAnimationController::OnPunchPlay(bool bothHands) {
  if (!bothHands) {
    rightHandAnim->SetBool("PunchBool", true);
    return RightPunchTrigger();
  }
  RaiseFreeFists(true);
  // The hands go left, right, left, as m_leftHand is true at first.
  m_leftHand ? LeftPunchTrigger() : RightPunchTrigger();
  m_leftHand = !m_leftHand;
  m_punchIdleUpdateTime = 0;
}

void HandsAnimationController::PunchToIdleAnimation() { RaiseFreeFists(false); }

void HandsAnimationController::OnSlapOutPlay() {
  rightHandAnim->SetBool("SlapBool", false);
  // Gives back the movement that PlayerDetection::OpenGate takes away.
  playerDetection->_firstPersonController->playerCanMove = true;
}

}  // namespace Orlesk
