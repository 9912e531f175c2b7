/*
 * Turns animation events and hand contacts into the player's blows. Each blow looks the player up
 * through Player(), and is dropped when that gives null.
 */
#include "game/modes/crowd/player/hand_hits.h"

#include "game/modes/crowd/hub/game_manager.h"
#include "game/modes/crowd/player/player_detection.h"

using namespace Orlesk;

namespace {

constexpr int kSlapsEndured = 8;

Ref<PlayerDetection> Player() {
  const Ref<SceneObject> player = GameManager::instance->playerTransform;
  return player ? player->Get<PlayerDetection>() : nullptr;
}

}  // namespace

void PunchingHand::LandPunch(PlayerDetection& player) {
  // Counts only punches made while the right hand is busy: with a threshold of 3, the third knocks
  // down and the count restarts.
  if (isRightHand && handController->isRightHandBusy && ++punchCount >= player.bigPunchThreshHold) {
    punchCount = 0;
    return player.PunchForceToRegdoll(false, true);
  }
  player.PunchForce();
}

void HandsAnimationEvents::OnAnimationEvent(std::string_view name) {
  if (name == "Punch") Punch();
  if (name == "HitWithObject") HitWithObject();
  if (name == "Slap_In") Slap_In();
  if (name == "Slap_Out") Slap_Out();
  if (name == "Stamp") Stamp();
}

void HandsAnimationEvents::Punch() {
  if (Player()) LandPunch(*Player());
}

void HandsAnimationEvents::HitWithObject() {
  if (Player()) Player()->HitObjectToRegdoll(false, true);
}

void HandsAnimationEvents::Slap(bool fromRight) {
  if (!Player()) return;
  // Eight slaps are endured, at counts 0 to 7; the ninth knocks down.
  const bool knocksDown = slapCount >= kSlapsEndured;
  Player()->SlapForceToRegdoll(true, fromRight, knocksDown);
  slapCount = knocksDown ? 0 : slapCount + 1;
}

void HandsAnimationEvents::Stamp() {
  if (Player()) Player()->PunchStamp(isAcceptStamp, *projectorTemplate);
}

void HandHitCollider::OnTriggerEnter(Collider& other) {
  // The count comes before the player tests, so parts are counted even when no punch is under way
  // and OnTriggerExit stays in step.
  if (other.Get<OnHit>() && colliderCount++ == 0 && Player() && Player()->isPunching) LandPunch(*Player());
}

void HandHitCollider::OnTriggerExit(Collider& other) {
  if (other.Get<OnHit>()) --colliderCount;
}
