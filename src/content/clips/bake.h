#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/clips/poses.h"
#include "engine/animation/clip.h"

// How a humanoid clip is made. See key_pose.h for the poses, and look at the result with `playtest clips`.
//
//   ClipPtr Wave() {
//     const KeyPose raised = Stand().Arm(kR, 30, 80, 100, -80).Fist(kR, 0);
//     return Bake("Wave", 1.4f, {{0, Stand()}, {0.3f, raised}, {0.5f, raised.Arm(kR, 30, 80, 60, -80)},
//                                {0.7f, raised}, {1, Stand()}}, {.events = {{0.5f, "Waved"}}});
//   }
//
// Motion flows through the keys without overshoot, and rests between two that are equal. Keep each bone
// within 150 degrees from one key to the next, and give a foot that steps a key in the air. Baking takes
// under a millisecond, so a clip needs no cache of its own: cache the controller.
namespace content {

struct PoseKey {
  float at;  // A fraction of the clip, ascending.
  KeyPose pose;
};

struct ClipOptions {
  bool loop = false;  // Without a key at 1, it closes on its first pose.
  std::vector<ClipEvent> events;
};

// Both add the curves "leftFootIK" and "rightFootIK", which are 1 while that foot is on the floor.
ClipPtr Bake(std::string name, float seconds, std::vector<PoseKey> keys, ClipOptions options = {});
// For motion that is easier to compute: `poseAt` is asked for every frame, from 0 to 1.
ClipPtr Generate(std::string name, float seconds, const std::function<KeyPose(float at)>& poseAt,
                 ClipOptions options = {});

}  // namespace content
