/*
 * Turns the player's swings, stamps and trumpet into effects on the customer they reach. StartBlow
 * begins a blow and CountPunchWait times the pause after it. The force methods share Swing, which
 * takes the part from the detector, and differ in where the push comes from and how strong it is.
 * Stamps and the trumpet ignore the detector and cast their own ray through the screen's centre.
 */
#include "game/modes/crowd/customers/ai_character.h"
#include "game/modes/crowd/player/player_detection.h"
#include "game/modes/crowd/sound/sound_manager.h"

namespace Orlesk {
namespace {

constexpr float kTrumpetReach = 2;

float ForceOn(const OnHit& part, bool knocksDown) {
  // Any knock-down uses the slap force, even when the blow is a punch.
  return knocksDown ? part.aiCharacter->slapHitForce : part.aiCharacter->punchHitForce;
}

}  // namespace

void PlayerDetection::StartBlow(bool slap) {
  // Once the count has begun the timer is above zero, so further blows are ignored until
  // CountPunchWait sets it back.
  if (m_punchWaitTime != 0) return;
  isPunching = true;
  slap ? handsAnimation->OnSlapInPlay() : handsAnimation->OnPunchPlay(!isBothHandWeapon);
}

void PlayerDetection::CountPunchWait() {
  // Time is added only while isPunching, since the second operand is skipped otherwise. With a
  // wait of 1 and frames of 0.25, the fourth frame reaches 1.0 and goes on waiting; the fifth
  // makes 1.25 and ends it.
  if (!isPunching || (m_punchWaitTime += Time::delta()) <= punchWaitTime) return;
  isPunching = false;
  m_punchWaitTime = 0;
}

Ref<OnHit> PlayerDetection::Swing() {
  // Played before the part is looked up, so a swing that lands on nothing is heard too.
  PlayEffect(Effect::kSwing);
  const Ref<OnHit> part = _detector->detectedOnhit;
  // A part without a character counts as a miss, which lets the callers use aiCharacter without a
  // test.
  return part && part->aiCharacter ? part : nullptr;
}

void PlayerDetection::PunchForce() {
  const Ref<OnHit> part = Swing();
  if (!part) return;
  Log("Punch Force ");
  part->OnRaycastHit(part->position() - _camera->position(), ForceOn(*part, false), false, false, true);
  PlayEffect(Effect::kPunch);
}

void PlayerDetection::PunchForceToRegdoll(bool isSlap, bool regdoll) {
  const Ref<OnHit> part = Swing();
  if (part) part->OnRaycastHit(part->position() - position(), ForceOn(*part, regdoll), regdoll, isSlap, true);
}

void PlayerDetection::HitObjectToRegdoll(bool isSlap, bool regdoll) {
  const Ref<OnHit> part = Swing();
  if (!part) return;
  // Looked up only after a hit. The at call throws if currentWeaponNumber has no entry in
  // gunsObjects.
  const WeaponObject& weapon = gunsObjects.at(currentWeaponNumber);
  part->OnRaycastHit(part->position() - position(), ForceOn(*part, regdoll), weapon.effectIndex,
                     weapon.hitSoundIndex, regdoll, isSlap, true);
}

void PlayerDetection::SlapForceToRegdoll(bool isSlap, bool isRight, bool regdoll) {
  const Ref<OnHit> part = Swing();
  if (!part) return;
  // The push leads away from the hand that slaps, not from the player's position.
  const Vec3 from = (isRight ? rightHandDirTransform : leftHandDirTransform)->position();
  part->OnRaycastHit(part->position() - from, part->aiCharacter->slapHitForce, regdoll, isSlap, true);
}

void PlayerDetection::PunchStamp(bool isAcceptStamp, const DecalProjector& projectorTemplate) {
  const Hit contact = CastThroughCentre(*_camera, _combatDistance, _interactMask);
  const Ref<OnHit> part = OnHit::Of(contact.collider);
  if (!part) return;
  AiCharacter& customer = *part->aiCharacter;
  const Quat level = LookRotation(Flat(contact.point - position()));
  customer.DecalsStamps_ToList(projectorTemplate.object().Copy(contact.point, level, part->object()));
  PlayEffect(Effect::kStamp);
  // Marks the customer and yields the earlier value in one step. A second stamp still leaves its
  // decal and sound, but the first one has already decided between club and exit.
  if (std::exchange(customer.isStamped, true)) return;
  isAcceptStamp ? customer.SendAiCharacterToClub() : customer.SendAiCharacterToExit();
}

void PlayerDetection::TrumpetDetection() {
  const Ref<OnHit> part = OnHit::Of(CastThroughCentre(*_camera, kTrumpetReach, _interactMask).collider);
  if (part) part->aiCharacter->NoiseEffect();
}

}  // namespace Orlesk
