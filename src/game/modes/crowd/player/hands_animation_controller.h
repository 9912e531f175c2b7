#pragma once

#include "engine/animation/animator.h"
#include "game/component.h"

namespace Orlesk {

class PlayerDetection;

// Drives the animators of the player's two hands.
class HandsAnimationController : public Component {
 public:
  void OnStart() override;
  void OnFrame() override;

  void GrabAnimationState(bool state);
  void OnPunchPlay(bool bothHands);  // With both, they take turns.
  void PunchToIdleAnimation();
  void OnSlapInPlay() { rightHandAnim->SetBool("SlapBool", true); }
  void OnSlapOutPlay();
  void LeftPunchTrigger() { leftHandAnim->SetTrigger("PunchTrigger"); }
  void RightPunchTrigger() { rightHandAnim->SetTrigger("PunchTrigger"); }
  void StampPunchTrigger() { rightHandAnim->SetTrigger("Stamp"); }
  void ScanTrigger() { rightHandAnim->SetTrigger("Scan"); }
  void BatTrigger() { rightHandAnim->SetTrigger("BatTrigger"); }

  Ref<Animator> leftHandAnim, rightHandAnim;
  float punchAnimationIdleTime = 3;  // How long the fists stay up.
  float m_punchIdleUpdateTime = 0;
  bool m_leftHand = true;  // Punches next.
  bool isPunchState = false;
  bool isRightHandBusy = false;
  Ref<PlayerDetection> playerDetection;

 private:
  void RaiseFreeFists(bool raised);
};

}  // namespace Orlesk
