/*
 * Turns hits on one body part into reactions of the whole character. A light hit makes it flinch,
 * a ragdoll hit knocks it down, and both push this part's own rigid body. Parts of the head also
 * leave punch marks and respond to tools.
 */
#include "game/modes/crowd/customers/on_hit.h"

#include "game/modes/crowd/customers/crowd_manager.h"
#include "game/modes/crowd/hub/game_manager.h"

namespace Orlesk {
namespace {

constexpr int kKnockDownMarks = 6;

void PlayAt(ParticleSystem& particles, Vec3 position) {
  particles.object().SetPosition(position);
  particles.Play();
}

}  // namespace

Ref<OnHit> OnHit::Of(Ref<Collider> collider) {
  // Null also covers a part with no character, so callers need only one test before using the
  // result.
  const Ref<OnHit> part = collider ? collider->Get<OnHit>() : nullptr;
  return part && part->aiCharacter ? part : nullptr;
}

void OnHit::OnStart() {
  aiCharacter = object().GetInParent<AiCharacter>();
  if (!rb) rb = Get<RigidBody>();
}

void OnHit::OnCollisionEnter(const Collision& collision) {
  if (aiCharacter) aiCharacter->OnHitCollision(collision, OutfitType);
}

void OnHit::OnRaycastHit(Vec3 hitDiraction, float force, bool isRegdoll, bool isSlap, bool playHitParticles) {
  if (!isRegdoll) return Flinch(hitDiraction * force, isSlap, playHitParticles);
  KnockDown(hitDiraction * force, 0, playHitParticles);
  PlayEffect(Effect::kHeavyHit);
  PlayEffect(Effect::kSlap);
  Log("Enable Ragdoll");
}

void OnHit::OnRaycastHit(Vec3 hitDiraction, float force, int effectIndex, int soundIndex, bool isRegdoll,
                         bool isSlap, bool playHitParticles) {
  // The effect and sound indices count only for a knock-down; a flinch ignores both.
  if (!isRegdoll) return Flinch(hitDiraction * force, isSlap, playHitParticles);
  KnockDown(hitDiraction * force, effectIndex, playHitParticles);
  PlayEffect(soundIndex);
}

void OnHit::Flinch(Vec3 impulse, bool isSlap, bool playHitParticles) {
  if (playHitParticles) PlayAt(*GameManager::instance->hitParticels, position());
  if (isSlap) PlayEffect(Effect::kSlap);
  if (isHead()) aiCharacter->GeneratePunchDeclas(1);
  aiCharacter->OnHitReaction(*this, impulse);
  rb->AddImpulse(impulse);
}

void OnHit::KnockDown(Vec3 impulse, int effectIndex, bool playHitParticles) {
  GameManager& hub = *GameManager::instance;
  // The index is checked by at(), which throws if it is out of range, but only when particles are
  // wanted.
  if (playHitParticles) PlayAt(*hub.hitParticelsBig.at(effectIndex), position());
  aiCharacter->OnHitToRegdoll(*this, impulse);
  rb->AddImpulse(impulse);
  // Silences whichever line is playing, since all customers share one audio source.
  hub.crowdManager->StopVoiceOver();
  if (isHead()) aiCharacter->GeneratePunchDeclas(kKnockDownMarks);
}

void OnHit::OnToolRaycast() {
  if (isHead()) aiCharacter->OnToolRayCast();
}

bool OnHit::isHead() const {
  using enum Pellam::ModularCharacters::OutfitType;
  // Hair and hat count as head, so a blow to the hat marks the face just as one to the face does.
  return OutfitType == Face || OutfitType == HairFront || OutfitType == HairBack || OutfitType == Hat;
}

}  // namespace Orlesk
