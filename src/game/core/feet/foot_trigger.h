#pragma once

#include <optional>

#include "engine/physics/contact_listener.h"
#include "game/core/feet/foot_step_effects.h"

namespace Kelvo_ThirdPerson {

// On a foot's trigger collider: reports each touch of the ground to the effects above it.
class FootTrigger : public Component, public ContactListener {
 public:
  void OnCreate() override;
  void OnTriggerEnter(Collider& other) override;

  Ref<Collider> currCollider;
  std::optional<FloorStepData> currFloorData;
  Ref<FootStepEffects> footStepEffects;
};

}  // namespace Kelvo_ThirdPerson
