#pragma once

#include "engine/audio/audio_clip.h"
#include "game/component.h"

namespace content {

// The clip raised or lowered by `gainDb`, with every peak held under `ceilingDb` (dBFS). The gain falls just
// before a peak and recovers over tens of milliseconds, so speech keeps its sound and loses only its spikes.
AudioClipPtr Limited(const AudioClip& clip, float gainDb, float ceilingDb);

}  // namespace content
