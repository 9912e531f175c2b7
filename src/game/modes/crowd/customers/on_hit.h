#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/rigid_body.h"
#include "game/component.h"
#include "game/outfits/outfit_type.h"

namespace Orlesk {

class AiCharacter;

// One part of a customer's ragdoll. Every hit on the customer comes through here, and pushes the part
// with an impulse of `hitDiraction`, which is not normalised, times `force`.
class OnHit : public Component, public ContactListener {
 public:
  // The part that a collider stands for. Empty for any other collider, and when its customer is gone.
  static Ref<OnHit> Of(Ref<Collider> collider);

  void OnStart() override;
  void OnCollisionEnter(const Collision& collision) override;

  void OnRaycastHit(Vec3 hitDiraction, float force, bool isRegdoll, bool isSlap, bool playHitParticles);
  // With a held weapon, whose knock-down has its own particles and sound.
  void OnRaycastHit(Vec3 hitDiraction, float force, int effectIndex, int soundIndex, bool isRegdoll,
                    bool isSlap, bool playHitParticles);
  void OnToolRaycast();

  Pellam::ModularCharacters::OutfitType OutfitType{};  // The slot that it stands for.
  Ref<AiCharacter> aiCharacter;
  Ref<RigidBody> rb;

 private:
  bool isHead() const;
  void Flinch(Vec3 impulse, bool isSlap, bool playHitParticles);
  void KnockDown(Vec3 impulse, int effectIndex, bool playHitParticles);
};

}  // namespace Orlesk
