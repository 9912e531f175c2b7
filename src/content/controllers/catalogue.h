#pragma once

#include <vector>

#include "engine/animation/clip.h"

namespace content {

// Every humanoid clip of the game, each name once.
std::vector<engine::ClipPtr> AllHumanClips();

}  // namespace content
