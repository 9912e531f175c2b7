#pragma once

#include "content/clips/bake.h"
#include "content/clips/parkour/hang_poses.h"

// Climbing. The climbing system finds a move's match window from when its limbs start and stop, so a hand
// that holds on is exactly still, and it lands well after the 0.2 s fade into the clip.
namespace content {

ClipPtr HangIdleClip(Hang hang, float lookRight);  // From -1 to 1, over either shoulder.

// All of one length, so that they blend. `way` is how far the clip travels.
ClipPtr ShimmyClip(Hang hang, const char* wayName, Vec3 way);
ClipPtr ClimbJumpClip(Hang hang, const char* wayName, Vec3 way);

ClipPtr GrabFromGroundClip(Hang hang);
ClipPtr DropToHangClip(Hang hang);  // Faces the wall throughout: the climbing system does the turning.
ClipPtr CatchClip(Hang hang);       // The end of a flight; the root stays.
ClipPtr OneHandedCatchClip();

ClipPtr ClimbUpClip(Hang hang);
ClipPtr LetGoClip(Hang hang);
ClipPtr JumpUpWallClip();
ClipPtr PushOffClip(Hang hang, float degreesRight);  // Towards a bearing from the facing.
ClipPtr SwingOffClip();

}  // namespace content
