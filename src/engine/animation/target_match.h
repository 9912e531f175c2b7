#pragma once

#include "engine/animation/animator.h"

namespace engine {

// Bends an animator's root motion so that a part of the body is at a place at the end of a window.
class TargetMatch {
 public:
  TargetMatch() = default;
  TargetMatch(const StateMachineNode& machine, Pose goal, AvatarTarget target, MatchWeights weights,
              float start, float end);

  bool IsRunning(const StateMachineNode& machine) const;
  // Adds the share of the time that the machine has just played to `delta`, which `body` has yet to take.
  void Correct(const StateMachineNode& machine, const SceneObject& body, Pose& delta);

 private:
  Pose goal_;
  AvatarTarget target_ = AvatarTarget::Root;
  MatchWeights weights_;
  float done_ = 0;  // The window is corrected up to here, so time played twice counts once.
  float end_ = 0;
  uint32_t entry_ = 0;
  Vec3 moved_;
  float turned_ = 0;
};

}  // namespace engine
