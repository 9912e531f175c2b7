#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/controller.h"
#include "engine/animation/graph.h"
#include "engine/animation/state_info.h"

namespace engine {

// The node that plays a controller. Game code reaches it through its Animator.
class StateMachineNode final : public AnimationNode {
 public:
  explicit StateMachineNode(ControllerPtr controller);

  const ControllerPtr& controller() const { return controller_; }

  void Restart();
  // Null, after a fault, when the controller has no such state.
  const AnimatorState* StateNamed(std::string_view name) const;
  float LengthOf(const AnimatorState& state) const;
  void Enter(const AnimatorState& state, float fadeSeconds, float at);

  bool inTransition() const { return playing_.size() > 1; }
  StateInfo current() const;
  StateInfo entering() const;
  uint32_t entries() const { return entries_; }  // How often a state has been entered.
  // Where a target is at a time of the state being entered, in the root's present frame.
  Pose Predict(AvatarTarget target, float at) const;

  void Advance(float seconds, float weight, StepResult& result) override;
  bool Sample(float weight, TrackMixer& tracks, HumanPose& pose) override;

  Parameters parameters;

 private:
  // A state that is playing. Each fades in over all those before it.
  struct Playing {
    const AnimatorState* state;
    float at;
    float heardUntil;
    float fadeSeconds;
    float age = 0;
    bool mirror = false;

    float Opacity(float earlier = 0) const {
      return fadeSeconds > 0 ? Clamp01((age - earlier) / fadeSeconds) : 1;
    }
  };

  bool IsMirrored(const Playing& playing) const;
  StateInfo Describe(const Playing& playing) const;
  bool Holds(const Transition& transition) const;
  bool UsesTrigger(const Transition& transition) const;
  const Transition* DueTransition() const;
  void Take(const Transition& transition);
  void DropCoveredStates();

  ControllerPtr controller_;
  std::vector<Playing> playing_;
  uint32_t entries_ = 0;
};

}  // namespace engine
