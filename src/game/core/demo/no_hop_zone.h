#pragma once

#include "engine/physics/contact_listener.h"
#include "game/core/locomotion/locomotion_controller.h"

namespace Mirel_ParkourSystem {

// A trigger that switches off the jump on the spot for a character who has it elsewhere. Among gaps, a jump
// key pressed a step early would hop over the edge instead of waiting for the leap.
class NoHopZone : public Component, public ContactListener {
 public:
  void OnTriggerEnter(Collider& other) override { Allow(other, false); }
  void OnTriggerExit(Collider& other) override { Allow(other, true); }

 private:
  static void Allow(const Collider& body, bool allowed) {
    if (const auto locomotion = body.Get<Kelvo_ThirdPerson::LocomotionController>())
      locomotion->verticalJump = allowed;
  }
};

}  // namespace Mirel_ParkourSystem
