/*
 * Hands its verdict and decal template to the hand above it whenever it is enabled, so the hand's
 * event uses the stamp drawn last. Shoot starts the punch animation and keeps `isStamping` set for
 * a second.
 */
#include "game/modes/crowd/gadgets/stamp.h"

#include "game/modes/crowd/hub/game_manager.h"
#include "game/modes/crowd/player/hand_hits.h"

void Stamp::OnEnable() {
  HandsAnimationEvents& hand = *object().GetInParent<HandsAnimationEvents>();
  hand.isAcceptStamp = isAcceptStamp;
  hand.projectorTemplate = projectorTemplate;
}

void Stamp::Shoot() {
  GameManager::instance->playerTransform->Get<Orlesk::HandsAnimationController>()->StampPunchTrigger();
  Log("{}", isAcceptStamp ? "Accepted" : "Rejected");
  isStamping = true;
  CallLater("AfterShoot", 1, [this] { AfterShoot(); });
}
