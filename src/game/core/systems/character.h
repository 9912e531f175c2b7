#pragma once

#include "game/core/systems/system_base.h"

namespace Kelvo_ThirdPerson {

// The controllable body, as the movement systems see it.
class ICharacter {
 public:
  virtual float Gravity() const = 0;  // Metres per second squared, negative.
  virtual Ref<engine::Animator> Animator() const = 0;
  virtual void SetAnimator(Ref<engine::Animator> animator) = 0;
  virtual Vec3 MoveDir() const = 0;  // Where the player steers, in the world; length 1 at most.
  virtual bool IsGrounded() const = 0;
  // Control goes to one system and comes back. The caller pairs the two.
  virtual void OnStartSystem(SystemBase& systemBase) = 0;
  virtual void OnEndSystem(SystemBase& systemBase) = 0;

  bool UseRootMotion = false;      // PlayerController applies the animator's root motion.
  bool PreventAllSystems = false;  // PlayerController calls no system.

 protected:
  ~ICharacter() = default;
};

}  // namespace Kelvo_ThirdPerson
