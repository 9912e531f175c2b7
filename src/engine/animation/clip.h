#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/human_pose.h"
#include "engine/animation/track.h"

namespace engine {

// One moment of a humanoid clip.
struct BodyFrame {
  BodyFrame() = default;
  BodyFrame(const HumanPose& pose, const Pose& root);

  HumanPose pose;
  Pose root;                          // In clip space, where the root starts at the origin.
  std::array<Vec3, kLimbCount> ends;  // Wrists and ankles in the root's frame. Blends keep to these.
};

// Drives the float parameter of its name. Key times are fractions of the clip.
struct ParameterCurve {
  std::string parameter;
  Curve values;
};

struct ClipEvent {
  float at;  // A fraction of the clip.
  std::string name;
};

// Moves a humanoid skeleton, named objects, or both. Times called `at` are fractions of its length; past
// the end a looping clip repeats and any other holds.
struct AnimationClip {
  std::string name;
  float length = 1;  // Seconds.
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<ClipEvent> events;
  std::vector<ParameterCurve> curves;
  std::vector<BodyFrame> frames;  // Evenly spaced, both ends included: none, or two and more.

  float Wrapped(float at) const { return loop ? Repeat(at, 1) : Clamp01(at); }
  BodyFrame BodyAt(float at) const;
  Pose RootMotion(float from, float to) const;  // In the root's frame at `from`.
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

// For example MakeClip({"Open", 1.5f, false, {RotationTrack("Gate", {{0, kZero}, {1.5f, {0, 90, 0}}})}}).
inline ClipPtr MakeClip(AnimationClip clip) { return std::make_shared<const AnimationClip>(std::move(clip)); }

}  // namespace engine
