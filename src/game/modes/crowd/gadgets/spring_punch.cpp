/*
 * Plays the punch clip and keeps the glove's trigger enabled for just as long as the clip lasts.
 * Contacts come back through ColliderEvents and become hits on the customer's part.
 */
#include "game/modes/crowd/gadgets/spring_punch.h"

#include "game/modes/crowd/customers/ai_character.h"

void SpringPunch::OnStart() {
  m_animation = Get<ClipPlayer>();
  animationTime = m_animation->clip(punchAnimationName)->length;
  colliderEvents->onEnterTrigger.Subscribe(*this, [this](Collider& other) { OnPunchCollisionEnter(other); });
  audioSource = Get<AudioSource>();
  SetPunching(false);
}

void SpringPunch::SetPunching(bool punching) {
  // The flag and the collider change together, so an idle glove that brushes a customer does not
  // hit.
  readyToShoot = !punching;
  colliderEvents->Get<Collider>()->SetEnabled(punching);
}

void SpringPunch::Shoot() {
  if (!readyToShoot || !m_animation) return;  // Use can come in the very frame that it is drawn.
  time = 0;
  SetPunching(true);
  m_animation->Play(punchAnimationName);
  if (audioSource) audioSource->Play();
}

void SpringPunch::OnFrame() {
  // The clock advances only during a punch, because the first test ends the expression otherwise.
  if (!readyToShoot && (time += Time::delta()) > animationTime) SetPunching(false);
}

void SpringPunch::OnPunchCollisionEnter(Collider& other) {
  const Ref<Orlesk::OnHit> part = Orlesk::OnHit::Of(other);
  if (readyToShoot || !part) return;
  // The direction keeps its length, so the push grows with distance: 0.5 away at force 75 gives an
  // impulse of 37.5.
  part->OnRaycastHit(part->position() - position(), HitForce, part->aiCharacter->inSearchState, false, true);
}
