/*
 * Plays a controller's states as a stack with the newest on top, each fading in over those
 * beneath. Advance takes a due transition, moves the time of every playing state and reports root
 * motion and events; Sample then blends their poses, tracks and curves. Both walk from the top
 * down and hand each state only the weight that those above it leave. A state's time counts in
 * lengths of its blend, while fades count in seconds. The parameters steer conditions, blends and
 * mirroring, and Sample itself rewrites those that curves drive.
 */
#include "engine/animation/state_machine.h"

#include "engine/animation/clip_blend.h"
#include "engine/animation/track_mixer.h"
#include "engine/scene/log.h"

namespace engine {
namespace {

constexpr size_t kMostPlaying = 8;

// Gives a target in the root's frame. The root is that frame itself and has no entry in the table,
// hence the - 1: LeftFoot is 2 and finds entry 1. A foot is moved from the ankle to the sole along
// the bone's own down.
Pose LocateTarget(const HumanPose& pose, AvatarTarget target) {
  constexpr Bone kBones[] = {Bone::Hips, Bone::LeftFoot, Bone::RightFoot, Bone::LeftHand, Bone::RightHand};
  if (target == AvatarTarget::Root) return {};
  const Pose bone = pose.Locate(kBones[static_cast<int>(target) - 1]);
  const bool foot = target == AvatarTarget::LeftFoot || target == AvatarTarget::RightFoot;
  return foot ? bone * Pose{kDown * kAnkleHeight} : bone;
}

// Adds to the driven parameters, so the caller must zero them first. Curves are read at a fraction
// of the clip, whereas tracks are read in seconds. A curve whose parameter does not exist is
// skipped.
void AddCurves(const ClipBlend& blend, float at, float weight, Parameters& parameters) {
  for (const ClipBlend::Leaf& leaf : blend.leaves()) {
    const AnimationClip& clip = **leaf.clip;
    for (const ParameterCurve& curve : clip.curves) {
      Parameter* driven = parameters.Find(curve.parameter);
      if (driven) driven->value += curve.values.Evaluate(clip.Wrapped(at)) * leaf.weight * weight;
    }
  }
}

}  // namespace

StateMachineNode::StateMachineNode(ControllerPtr controller) : controller_(std::move(controller)) {
  if (controller_) parameters = Parameters(controller_->parameters);
  playing_.reserve(kMostPlaying);
  Restart();
}

void StateMachineNode::Restart() {
  if (controller_ && !controller_->states.empty()) Enter(controller_->states.front(), 0, 0);
}

const AnimatorState* StateMachineNode::StateNamed(std::string_view name) const {
  const AnimatorState* state = controller_ ? controller_->FindState(name) : nullptr;
  if (!state) LogFault("The animator has no state '{}'", name);
  return state;
}

// Depends on the present parameters, which choose the blend: a 2 s blend in a state of speed 2
// lasts 1 s.
float StateMachineNode::LengthOf(const AnimatorState& state) const {
  return ClipBlend(state.motion, parameters, false).length() / state.speed;
}

void StateMachineNode::Enter(const AnimatorState& state, float fadeSeconds, float at) {
  // A state that has not begun to fade in has shown nothing, so the new one replaces it. The first
  // half of the test keeps the only playing state from being removed.
  if (inTransition() && playing_.back().Opacity() == 0) playing_.pop_back();
  // When the stack is full the lowest state gives way, and DropCoveredStates then makes its
  // successor the opaque base.
  if (playing_.size() == kMostPlaying) playing_.erase(playing_.begin());
  playing_.push_back({&state, at, at, fadeSeconds});
  // Must follow the push, because only the state on top reads its side from the parameter.
  playing_.back().mirror = IsMirrored(playing_.back());
  // Counts re-entry of the same state too, which is how a TargetMatch notices that its own entry
  // is over.
  ++entries_;
  DropCoveredStates();
}

// A state that is fading out keeps its side: the parameter by now speaks of its successor.
bool StateMachineNode::IsMirrored(const Playing& playing) const {
  if (&playing != &playing_.back() || playing.state->mirrorParameter.empty()) return playing.mirror;
  return parameters.Get(playing.state->mirrorParameter) != 0;
}

StateInfo StateMachineNode::Describe(const Playing& playing) const {
  return {playing.state->name, LengthOf(*playing.state), playing.at};
}

// During a fade this is the state just beneath the top one, the one being left.
StateInfo StateMachineNode::current() const {
  return inTransition() ? Describe(playing_[playing_.size() - 2]) : entering();
}

StateInfo StateMachineNode::entering() const {
  return playing_.empty() ? StateInfo{} : Describe(playing_.back());
}

// The pose at that time is relative to where the root will be by then, so the root motion from now
// until then goes in front. It assumes that the parameters stay as they are.
Pose StateMachineNode::Predict(AvatarTarget target, float at) const {
  if (playing_.empty()) return {};
  const Playing& playing = playing_.back();
  const ClipBlend blend(playing.state->motion, parameters, IsMirrored(playing));
  HumanPose pose;
  blend.SampleBody(at, pose);
  return blend.RootMotion(playing.at, at) * LocateTarget(pose, target);
}

// The exit time is compared with the time of the state on top, also for transitions from any
// state. Without conditions the exit time alone decides. A value equal to its threshold meets
// neither kind of condition.
bool StateMachineNode::Holds(const Transition& transition) const {
  if (playing_.back().at < transition.exitTime) return false;
  return std::ranges::all_of(transition.when, [&](const Condition& condition) {
    const float value = parameters.Get(condition.parameter);
    return condition.above ? value > condition.threshold : value < condition.threshold;
  });
}

bool StateMachineNode::UsesTrigger(const Transition& transition) const {
  return std::ranges::any_of(transition.when, [&](const Condition& condition) {
    const Parameter* parameter = parameters.Find(condition.parameter);
    return parameter && parameter->type == ParameterType::Trigger;
  });
}

// Transitions from any state come first and may interrupt a fade; the state's own wait until it is
// over. One that leads to the state already on top needs a trigger, or a lasting condition would
// enter it anew at each step. The first match in a list wins.
const Transition* StateMachineNode::DueTransition() const {
  const AnimatorState& state = *playing_.back().state;
  for (const Transition& transition : controller_->fromAnyState) {
    if (Holds(transition) && (transition.to != state.name || UsesTrigger(transition))) return &transition;
  }
  if (inTransition()) return nullptr;
  for (const Transition& transition : state.transitions) {
    if (Holds(transition)) return &transition;
  }
  return nullptr;
}

// Triggers are reset here, so that one pull causes one transition; other parameters keep their
// values.
void StateMachineNode::Take(const Transition& transition) {
  for (const Condition& condition : transition.when) {
    Parameter* parameter = parameters.Find(condition.parameter);
    if (parameter && parameter->type == ParameterType::Trigger) parameter->value = 0;
  }
  if (const AnimatorState* state = StateNamed(transition.to))
    Enter(*state, transition.fade, transition.startAt);
}

// Finds the topmost state that is fully opaque and removes what it hides: opacities 1, 1, 0.4 lose
// the first. The new base gets no fade, since nothing is left beneath to show through. The stack
// must not be empty, or the size would wrap below zero.
void StateMachineNode::DropCoveredStates() {
  size_t lowest = playing_.size() - 1;
  while (lowest > 0 && playing_[lowest].Opacity() < 1) --lowest;
  playing_.erase(playing_.begin(), playing_.begin() + lowest);
  playing_.front().fadeSeconds = 0;
}

void StateMachineNode::Advance(float seconds, float weight, StepResult& result) {
  seconds *= speed;
  if (playing_.empty() || seconds == 0) return;
  // Time run backwards takes no transitions.
  if (const Transition* due = seconds > 0 ? DueTransition() : nullptr) Take(*due);
  for (size_t i = playing_.size(); i-- > 0;) {
    Playing& playing = playing_[i];
    playing.mirror = IsMirrored(playing);
    const ClipBlend blend(playing.state->motion, parameters, playing.mirror);
    const float from = playing.at;
    // A step of 0.1 s at speed 2 through a blend of 0.8 s adds 0.25.
    playing.at += seconds * playing.state->speed / blend.length();
    playing.age += seconds;
    // Halfway through the step, so that a step back undoes exactly what the step forward does.
    const float opacity = playing.state->ownsRoot ? 1 : playing.Opacity(seconds / 2);
    // With a fade of 0.2 s, the step from age 0 to 0.1 weighs 0.05 / 0.2 = 0.25, and so does the
    // step back. A state that owns the root takes all the remaining weight, and those beneath add
    // none.
    result.AddRootMotion(blend.RootMotion(from, playing.at), weight * opacity);
    weight *= 1 - opacity;
    if (const AnimationClip* clip = blend.heaviest()) result.AddEvents(*clip, playing.heardUntil, playing.at);
    // Keeps the furthest time reached, so events already heard are not counted as new after a
    // rewind.
    playing.heardUntil = std::max(playing.heardUntil, playing.at);
  }
  // Waits until the loop is done, as erasing from the front would shift the indices it uses.
  DropCoveredStates();
}

bool StateMachineNode::Sample(float weight, TrackMixer& tracks, HumanPose& pose) {
  for (Parameter& parameter : parameters.all()) {
    if (parameter.drivenByCurve) parameter.value = 0;
  }
  float uncovered = 1, posed = 0;
  HumanPose sampled;
  std::array<Vec3, kLimbCount> ends, feet{};
  int states = 0;
  for (size_t i = playing_.size(); i-- > 0;) {
    const Playing& playing = playing_[i];
    // With opacities of 0.25 over 1, the shares are 0.25 and 0.75.
    const float share = uncovered * playing.Opacity();
    uncovered -= share;
    if (share <= 0) continue;
    const ClipBlend blend(playing.state->motion, parameters, IsMirrored(playing));
    for (const ClipBlend::Leaf& leaf : blend.leaves())
      tracks.Add(*leaf.clip, playing.at, weight * share * leaf.weight);
    AddCurves(blend, playing.at, share, parameters);
    // A state without a body pose still feeds tracks and curves, but is left out of the pose and
    // of the total that it is divided by.
    if (!blend.SampleBody(playing.at, sampled, &ends)) continue;
    posed += share;
    // Keeps a running weighted mean: the first pose is taken whole (0.25 / 0.25), the second by
    // 0.75 / 1.
    pose.BlendTowards(sampled, share / posed);
    for (const Limb leg : {Limb::LeftFoot, Limb::RightFoot}) feet[Index(leg)] += ends[Index(leg)] * share;
    ++states;
  }
  // Midway between a stride and a stance, a leg of blended joints is longer than in either, and the foot
  // goes into the floor: a fade keeps each ankle on the way between its two places, as a blend tree does.
  if (states > 1)
    for (const Limb leg : {Limb::LeftFoot, Limb::RightFoot}) Reach(pose, leg, feet[Index(leg)] / posed);
  return posed > 0;
}

}  // namespace engine
