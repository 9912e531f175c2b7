#pragma once

#include "content/clips/bake.h"

namespace content {

// What the coach in the yard does.
ClipPtr StarJumpsClip();
ClipPtr SquatsClip();
ClipPtr JogOnTheSpotClip();  // Loops.
ClipPtr CoachWaveClip();

}  // namespace content
