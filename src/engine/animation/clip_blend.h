#pragma once

#include <array>
#include <span>

#include "engine/animation/controller.h"

namespace engine {

// The clips that a motion plays at some parameter values, with weights that sum to 1.
class ClipBlend {
 public:
  struct Leaf {
    const ClipPtr* clip;
    float weight;
    bool mirror;
  };

  ClipBlend(const Motion& motion, const Parameters& parameters, bool mirror);

  std::span<const Leaf> leaves() const { return {leaves_.data(), count_}; }
  const AnimationClip* heaviest() const;
  float length() const;
  Pose RootMotion(float from, float to) const;
  // Hands and feet end up at the weighted mean of their places, so one planted in every clip stays put.
  // `ends` gets those places, wrists and ankles in the root's frame.
  bool SampleBody(float at, HumanPose& pose, std::array<Vec3, kLimbCount>* ends = nullptr) const;

 private:
  void Gather(const Motion& motion, const Parameters& parameters, float weight, bool mirror);

  std::array<Leaf, 48> leaves_;
  size_t count_ = 0;
};

}  // namespace engine
