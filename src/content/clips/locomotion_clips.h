#pragma once

#include "content/clips/gaits.h"

namespace content {

// Loops.
ClipPtr ReadyClip();  // Standing with soft knees, which leaves the feet some reach on slopes.
ClipPtr StrollClip();
ClipPtr TurnInPlaceClip();  // To the right.
ClipPtr RunBankedClip(Side towards);
ClipPtr StrafeClip(float heading);
ClipPtr BalanceIdleClip(bool alongBeam);
ClipPtr BalanceWalkClip(float speed);
ClipPtr FallClip();

// Single moves.
ClipPtr VerticalJumpClip();
ClipPtr SoftLandingClip(bool running);
ClipPtr HardLandingClip(bool heavy);
ClipPtr JumpDownClip();
ClipPtr RunToStopClip(float force);  // From 0 to 1.
ClipPtr RunningTurnClip();           // To the right.

}  // namespace content
