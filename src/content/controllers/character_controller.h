#pragma once

#include "engine/animation/controller.h"

namespace content {

// Walking, balancing, falling, and the moves of ground locomotion. It starts in "Locomotion".
engine::AnimatorController LocomotionStates();

// The controller of the player's character. Made once.
engine::ControllerPtr CharacterAnimations();

}  // namespace content
