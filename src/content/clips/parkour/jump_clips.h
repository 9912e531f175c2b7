#pragma once

#include "content/clips/bake.h"

// Flights and their landings. In flight the leading foot stays above the root, or it would touch down early.
namespace content {

ClipPtr RunningJumpClip();  // Right foot leading.
ClipPtr FlightClip();       // The same from a hang, with no take-off.
ClipPtr LandOnSpotClip();
ClipPtr LandFromFallClip();
ClipPtr RollClip();

}  // namespace content
