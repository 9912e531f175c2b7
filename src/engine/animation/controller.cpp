/*
 * Builds motions and state machines, and checks a machine's names before it becomes const and
 * shared. MakeController first declares the parameters that clip curves drive, then looks up each
 * name that transitions, states and blends use and logs the ones it can't find. The checks change
 * nothing in the controller.
 */
#include "engine/animation/controller.h"

#include <algorithm>

#include "engine/scene/log.h"

namespace engine {
namespace {

template <class Visit>
void ForEachMotion(const Motion& motion, const Visit& visit) {
  // The parent comes before its children, so blends are visited as well as clips, and `clip` may
  // be null in a visit.
  visit(motion);
  for (const Motion& child : motion.children) ForEachMotion(child, visit);
}

void CheckParameter(const Parameters& declared, const std::string& name) {
  // An empty name means that none is used: a plain clip has no `x` or `y`, and a state need not
  // have a mirror parameter.
  if (!name.empty() && !declared.Find(name))
    LogFault("A controller uses the undeclared parameter '{}'", name);
}

void CheckTransitions(const AnimatorController& controller, const Parameters& declared,
                      const std::vector<Transition>& transitions) {
  for (const Transition& transition : transitions) {
    if (!controller.FindState(transition.to))
      LogFault("A transition leads to the unknown state '{}'", transition.to);
    for (const Condition& condition : transition.when) CheckParameter(declared, condition.parameter);
  }
}

void CheckNames(const AnimatorController& controller) {
  const Parameters declared(controller.parameters);
  CheckTransitions(controller, declared, controller.fromAnyState);
  for (const AnimatorState& state : controller.states) {
    // FindState returns the first match, so a later state of the same name gets another's address.
    // With Run, Idle, Run, the third finds the first and is reported.
    if (controller.FindState(state.name) != &state) LogFault("Two states are named '{}'", state.name);
    CheckTransitions(controller, declared, state.transitions);
    CheckParameter(declared, state.mirrorParameter);
    ForEachMotion(state.motion, [&](const Motion& motion) {
      CheckParameter(declared, motion.x);
      CheckParameter(declared, motion.y);
    });
  }
}

void DeclareCurves(AnimatorController& controller) {
  for (const ClipPtr& clip : controller.Clips()) {
    for (const ParameterCurve& curve : clip->curves) {
      // A parameter that is declared already keeps its type and value and only gains the flag. The
      // search below can't miss, as the name exists by then.
      controller.Declare(ParameterType::Float, {curve.parameter});
      std::ranges::find(controller.parameters, curve.parameter, &Parameter::name)->drivenByCurve = true;
    }
  }
}

}  // namespace

Motion Blend1D(std::string parameter, std::vector<std::pair<float, Motion>> ascending) {
  std::vector<std::pair<Vec2, Motion>> children;
  // One dimension is the plane with each child on the x axis and no `y` parameter.
  for (auto& [threshold, child] : ascending) children.emplace_back(Vec2(threshold, 0), std::move(child));
  return Blend2D(std::move(parameter), "", std::move(children));
}

Motion Blend2D(std::string x, std::string y, std::vector<std::pair<Vec2, Motion>> children) {
  Motion blend;
  blend.x = std::move(x);
  blend.y = std::move(y);
  for (auto& [place, child] : children) blend.children.emplace_back(std::move(child)).place = place;
  return blend;
}

Motion Mirrored(Motion motion) {
  // Toggled rather than set, so mirroring twice gives back the original.
  motion.mirror = !motion.mirror;
  return motion;
}

void AnimatorController::Declare(ParameterType type, std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) {
    const bool known = std::ranges::find(parameters, name, &Parameter::name) != parameters.end();
    if (!known) parameters.push_back({std::string(name), type});
  }
}

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
  const auto found = std::ranges::find(states, name, &AnimatorState::name);
  return found == states.end() ? nullptr : &*found;
}

AnimatorState* AnimatorController::FindState(std::string_view name) {
  // The controller itself is not const here, so the const that the other overload adds may be cast
  // away.
  return const_cast<AnimatorState*>(std::as_const(*this).FindState(name));
}

std::vector<ClipPtr> AnimatorController::Clips() const {
  std::vector<ClipPtr> clips;
  for (const AnimatorState& state : states) {
    ForEachMotion(state.motion, [&](const Motion& motion) {
      // Compares pointers, not names: two clips with the same name are both kept, in the order of
      // first use.
      if (motion.clip && std::ranges::find(clips, motion.clip) == clips.end()) clips.push_back(motion.clip);
    });
  }
  return clips;
}

ControllerPtr MakeController(AnimatorController controller) {
  // Must come before the checks, or a blend that reads a curve's parameter would be reported as
  // undeclared.
  DeclareCurves(controller);
  CheckNames(controller);
  return std::make_shared<const AnimatorController>(std::move(controller));
}

}  // namespace engine
