/*
 * Reads a humanoid clip between its evenly spaced frames, blending the two neighbours of a moment
 * into a body pose or a root motion.
 */
#include "engine/animation/clip.h"

namespace engine {
namespace {

struct FramePair {
  const BodyFrame& before;
  const BodyFrame& after;
  float weight;

  Pose root() const {
    return {Lerp(before.root.position, after.root.position, weight),
            Lerp(before.root.rotation, after.root.rotation, weight)};
  }
};

// Needs two frames or more. With five, 0.6 gives place 2.4: frames 2 and 3, weight 0.4. At 1 the
// index is held at 3 with weight 1, which is the last frame.
FramePair FramesAround(const std::vector<BodyFrame>& frames, float fraction) {
  const float place = fraction * (frames.size() - 1);
  const size_t index = std::min(static_cast<size_t>(place), frames.size() - 2);
  return {frames[index], frames[index + 1], place - index};
}

}  // namespace

BodyFrame::BodyFrame(const HumanPose& pose, const Pose& root) : pose(pose), root(root) {
  for (const Limb limb : kLimbs) ends[Index(limb)] = pose.Locate(EndBone(limb)).position;
}

BodyFrame AnimationClip::BodyAt(float at) const {
  const FramePair pair = FramesAround(frames, Wrapped(at));
  BodyFrame frame = pair.before;
  frame.pose.BlendTowards(pair.after.pose, pair.weight);
  frame.root = pair.root();
  for (int i = 0; i < kLimbCount; ++i) frame.ends[i] = Lerp(frame.ends[i], pair.after.ends[i], pair.weight);
  return frame;
}

Pose AnimationClip::RootMotion(float from, float to) const {
  if (frames.empty()) return {};
  if (to < from) return Inverse(RootMotion(to, from));
  Pose motion = Inverse(FramesAround(frames, Wrapped(from)).root());
  // Each pass over the end adds one whole clip of motion: from 0.9 to 1.2 is one pass, (1.2 - 0.2)
  // - (0.9 - 0.9).
  const int passes = loop ? RoundToInt((to - Wrapped(to)) - (from - Wrapped(from))) : 0;
  for (int pass = 0; pass < passes; ++pass)
    motion = motion * frames.back().root * Inverse(frames.front().root);
  return motion * FramesAround(frames, Wrapped(to)).root();
}

}  // namespace engine
