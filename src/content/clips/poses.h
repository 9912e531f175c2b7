#pragma once

#include "content/clips/key_pose.h"

// The poses that clips start from and end in. Each stands at the origin.
namespace content {

constexpr float kStanceWidth = 0.11f;  // The x of a standing right foot.

KeyPose Stand();               // Feet placed, arms swung.
KeyPose Crouch(float depth);   // From 0, standing, to 1, on the haunches.
KeyPose Stride(Side leading);  // Mid-run, landing on that foot.
KeyPose Airborne();            // Falling upright, every limb swung.

}  // namespace content
