#pragma once

#include <functional>
#include <string>

#include "content/clips/bake.h"

namespace content {

// A way of walking or running. One cycle is two steps, and starts with the left foot under the body, so
// that any two gaits blend in step. The root covers `speed` times `seconds`, and planted feet stay put.
struct Gait {
  float speed = 2;
  float seconds = 0.88f;
  float heading = 0;      // Of travel, in degrees to the right of the facing.
  float contact = 0.54f;  // The share of the cycle that a foot is down.
  float ahead = 0.42f;    // The share of its contact that a foot spends in front of the hips.
  float width = 0.085f;   // From the middle to each foot.
  float lift = 0.07f;
  float heelStrike = 20, toeOff = 48;
  float hips = 0.925f;
  float bounce = 0.022f;  // Up over the planted foot; a run sinks there, and so has it negative.
  float lean = 3;
  float twist = 8;
  float armSwing = 26, armOut = 9, elbow = 24;
  float fist = 0.3f;
};

Gait WalkGait();    // 2 m/s.
Gait RunGait();     // 4.5 m/s.
Gait SprintGait();  // 6.5 m/s.

// A looping clip. `style` may change each pose, which stands at the origin; its second argument is the phase.
ClipPtr GaitClip(std::string name, const Gait& gait,
                 const std::function<KeyPose(KeyPose, float)>& style = {});

ClipPtr IdleClip();
ClipPtr WalkClip();
ClipPtr RunClip();
ClipPtr SprintClip();

}  // namespace content
