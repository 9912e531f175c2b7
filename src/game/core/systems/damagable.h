/*
 * Health, a damage multiplier and a hit event behind an interface that cannot be used to delete
 * its implementer.
 */
#pragma once

#include "engine/scene/event.h"
#include "game/component.h"

namespace Kelvo_ThirdPerson {

class IDamagable {
 public:
  virtual Ref<IDamagable> Parent() = 0;

  float Health = 10000;
  float DamageMultiplier = 1;
  Event<Vec3, float> OnHit;  // Direction and damage.

 protected:
  ~IDamagable() = default;
};

}  // namespace Kelvo_ThirdPerson
