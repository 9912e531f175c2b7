#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/animation/parameters.h"

namespace engine {

// A clip, a blend of motions, or nothing. The children of a blend run in step, fraction for fraction.
struct Motion {
  Motion() = default;
  Motion(ClipPtr clip) : clip(std::move(clip)) {}

  ClipPtr clip;
  std::string x, y;  // The parameters of a blend; `y` is empty in one dimension.
  std::vector<Motion> children;
  Vec2 place;  // In the parent's blend.
  bool mirror = false;
};

Motion Blend1D(std::string parameter, std::vector<std::pair<float, Motion>> ascending);
Motion Blend2D(std::string x, std::string y, std::vector<std::pair<Vec2, Motion>> children);
Motion Mirrored(Motion motion);

struct Condition {
  std::string parameter;
  bool above = true;
  float threshold = 0.5f;
};

inline Condition If(std::string boolOrTrigger) { return {std::move(boolOrTrigger)}; }
inline Condition IfNot(std::string flag) { return {std::move(flag), false}; }
inline Condition IfAbove(std::string number, float value) { return {std::move(number), true, value}; }

// Taken when all its conditions hold, which uses up their triggers. A state's own transitions wait for
// the fade into it to end.
struct Transition {
  std::string to;
  std::vector<Condition> when;
  float fade = 0.2f;   // Seconds.
  float exitTime = 0;  // Not before this fraction of the state has played.
  float startAt = 0;   // The fraction at which `to` starts.
};

inline Transition ExitTo(std::string state, float exitTime = 1, float fade = 0.2f) {
  return {std::move(state), {}, fade, exitTime};
}

struct AnimatorState {
  std::string name;
  Motion motion;
  std::vector<Transition> transitions;  // The first that holds is taken.
  std::string mirrorParameter;          // A bool that swaps left and right.
  float speed = 1;
  bool ownsRoot = false;  // While it fades in, the states that it covers no longer move the root.
};

// A state machine as data, shared by every animator that plays it.
struct AnimatorController {
  std::vector<Parameter> parameters;
  std::vector<AnimatorState> states;     // It starts in the first.
  std::vector<Transition> fromAnyState;  // These interrupt fades. Only a trigger restarts the same state.

  void Declare(ParameterType type, std::initializer_list<std::string_view> names);  // Skips known names.
  const AnimatorState* FindState(std::string_view name) const;
  AnimatorState* FindState(std::string_view name);
  std::vector<ClipPtr> Clips() const;  // Each once.
};

using ControllerPtr = std::shared_ptr<const AnimatorController>;

// Every name that a state, blend or transition uses must exist: each one that does not is a fault.
ControllerPtr MakeController(AnimatorController controller);

}  // namespace engine
