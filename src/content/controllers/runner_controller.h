#pragma once

#include "engine/animation/controller.h"

namespace content {

// The player's states, except that walking moves no root: the navigation agent does that. Made once.
engine::ControllerPtr RunnerAnimations();

}  // namespace content
