#pragma once

#include <vector>

#include "engine/animation/controller.h"
#include "game/parkour/data/action_records.h"

namespace content {

// The states and parameters of parkour and climbing. They lead to "Locomotion" and "FallIdle".
void AddParkourStates(AnimatorController& controller);

// A fresh set of the obstacle moves, for tops from 0.3 m to 2.3 m above the feet.
std::vector<Kelvo_ParkourSystem::ParkourActionPtr> ObstacleActions();

}  // namespace content
