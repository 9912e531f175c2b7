#pragma once

#include "game/core/locomotion/locomotion_controller.h"

namespace Mirel_ParkourSystem {

// Switches its character's jump on the spot off inside `area`, and on outside. Among gaps, a jump key pressed
// a step early would hop over the edge instead of waiting for the leap. It is no trigger, because a climb
// point inside a trigger has no room for a runner.
class NoHopZone : public Component {
 public:
  explicit NoHopZone(Bounds area) : area(area) {}

  void OnFrame() override {
    Get<Kelvo_ThirdPerson::LocomotionController>()->verticalJump = !area.Contains(position());
  }

  Bounds area;
};

}  // namespace Mirel_ParkourSystem
