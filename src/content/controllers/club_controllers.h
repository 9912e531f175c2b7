#pragma once

#include "engine/animation/controller.h"

namespace content {

engine::ControllerPtr CustomerController();

// For a first-person hand: it moves "Wrist", and curls "Fingers" and "Tips". `side` is 1 for the right hand
// and -1 for the left.
engine::ControllerPtr HandController(float side);

// Plays one clip over and over, or once when it is no loop.
engine::ControllerPtr SingleClipController(engine::ClipPtr clip);

}  // namespace content
