/*
 * Carries a character through each frame: time, then root motion, then bones. Step advances the
 * graph, or the bare state machine without one, which yields the motion and the clip events;
 * handlers or the object itself take up the motion; then the sampled pose goes to the skeleton,
 * and IK and constraints adjust it. Parameters and states belong to the state machine, so the
 * calls on them act there even while a graph is evaluated.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_system.h"
#include "engine/animation/rig.h"
#include "engine/animation/state_machine.h"
#include "engine/animation/target_match.h"
#include "engine/animation/track_mixer.h"
#include "engine/scene/log.h"

namespace engine {

// What a copy starts afresh.
struct Animator::Work {
  Rig rig;
  TrackMixer tracks;
  TargetMatch match;
  IkGoals ik;
  std::vector<const ClipEvent*> spareEvents;  // Kept for its capacity.
};

Animator::Animator(ControllerPtr controller, std::shared_ptr<const Avatar> avatar)
    : machine_(std::make_shared<StateMachineNode>(std::move(controller))),
      avatar_(std::move(avatar)),
      work_(std::make_unique<Work>()) {}

// The copy gets its own machine on the same controller, or both characters would step one state.
// Parameter values come along; the playing state and the graph do not.
Animator::Animator(const Animator& source)
    : Component(source),
      speed(source.speed),
      applyRootMotion(source.applyRootMotion),
      machine_(std::make_shared<StateMachineNode>(source.controller())),
      avatar_(source.avatar_),
      work_(std::make_unique<Work>()) {
  machine_->parameters = source.machine_->parameters;
}

Animator::~Animator() = default;

// Adding twice has no effect, so switching off and on again keeps the place in the stepping order.
void Animator::OnEnable() { Shared<AnimationSystem<Animator>>().Add(*this); }

void Animator::OnDisable() {
  if (!object().activeInHierarchy()) machine_->Restart();
}

const ControllerPtr& Animator::controller() const { return machine_->controller(); }

void Animator::SetController(ControllerPtr controller) {
  SetStateMachine(std::make_shared<StateMachineNode>(std::move(controller)));
}

// `machine` must not be null. A running match belongs to the old machine's state, so it is
// dropped. A graph that holds the old machine goes on evaluating it.
void Animator::SetStateMachine(std::shared_ptr<StateMachineNode> machine) {
  machine_ = std::move(machine);
  work_->match = {};
}

void Animator::SetGraph(NodePtr root) { graph_ = std::move(root); }

void Animator::SetAvatar(std::shared_ptr<const Avatar> avatar) {
  avatar_ = std::move(avatar);
  work_->rig = {};
}

Ref<SceneObject> Animator::bone(Bone bone) const {
  return work_->rig.Bind(object(), avatar_.get()) ? work_->rig.bone(bone) : nullptr;
}

const std::vector<Parameter>& Animator::parameters() const { return machine_->parameters.all(); }
float Animator::GetFloat(ParameterId id) const { return machine_->parameters.Get(id); }
void Animator::SetFloat(ParameterId id, float value) { machine_->parameters.Set(id, value); }

void Animator::SetFloat(ParameterId id, float value, float dampTime, float deltaTime) {
  const Parameter* now = machine_->parameters.Find(id);
  SetFloat(id, now && dampTime > 0 ? Lerp(now->value, value, deltaTime / (dampTime + deltaTime)) : value);
}

void Animator::CrossFade(std::string_view name, float fractionOfState, float at) {
  if (const AnimatorState* state = machine_->StateNamed(name)) {
    // The fraction is of the state being entered: 0.25 of a state 2 s long is a fade of 0.5 s.
    machine_->Enter(*state, fractionOfState * machine_->LengthOf(*state), at);
  }
}

void Animator::CrossFadeSeconds(std::string_view name, float seconds, float at) {
  if (const AnimatorState* state = machine_->StateNamed(name)) machine_->Enter(*state, seconds, at);
}

bool Animator::inTransition() const { return machine_->inTransition(); }
StateInfo Animator::currentState() const { return machine_->current(); }
StateInfo Animator::nextState() const { return machine_->entering(); }

void Animator::MatchTarget(Vec3 position, Quat rotation, AvatarTarget target, const MatchWeights& weights,
                           float startTime, float endTime) {
  work_->match = TargetMatch(*machine_, {position, rotation}, target, weights, startTime, endTime);
}

bool Animator::isMatchingTarget() const { return work_->match.IsRunning(*machine_); }

Pose Animator::PredictTarget(AvatarTarget target, float at) const {
  const Pose local = machine_->Predict(target, at);
  return {object().TransformPoint(local.position), rotation() * local.rotation};
}

// The IK setters only store. PoseBody applies the goals after the IkHandlers have run, so they
// have no effect on an object without an enabled one.
void Animator::SetIkPosition(Limb limb, Vec3 position) {
  work_->ik.limbs[Index(limb)].place.position = position;
}
void Animator::SetIkRotation(Limb limb, Quat rotation) {
  work_->ik.limbs[Index(limb)].place.rotation = rotation;
}
void Animator::SetIkPositionWeight(Limb limb, float weight) {
  work_->ik.limbs[Index(limb)].positionWeight = Clamp01(weight);
}
void Animator::SetIkRotationWeight(Limb limb, float weight) {
  work_->ik.limbs[Index(limb)].rotationWeight = Clamp01(weight);
}
void Animator::SetLookAtPosition(Vec3 position) { work_->ik.lookAt = position; }
void Animator::SetLookAtWeight(float weight) { work_->ik.lookAtWeight = Clamp01(weight); }

AnimationNode& Animator::root() const { return graph_ ? *graph_ : *machine_; }

void Animator::Step(float seconds) {
  AdvanceTime(graph_ ? seconds : seconds * speed);
  MoveRoot();
  if (enabled()) PoseBody();  // An event may have handed the bones to something else.
}

void Animator::AdvanceTime(float seconds) {
  // Holds the controller, because the events point into its clips and a listener may replace it.
  const ControllerPtr eventOwner = controller();
  StepResult result{.events = std::move(work_->spareEvents)};
  root().Advance(seconds, 1, result);
  delta_ = {rotation() * (result.move * object().scale()), Yaw(result.turn)};
  // Corrected before the listeners and root motion handlers run, so that they read the final
  // motion.
  work_->match.Correct(*machine_, object(), delta_);
  for (const ClipEvent* event : result.events) {
    Notify<AnimationEventListener>(object(), Hear::All,
                                   [&](auto& listener) { listener.OnAnimationEvent(event->name); });
  }
  result.events.clear();
  work_->spareEvents = std::move(result.events);
}

void Animator::MoveRoot() {
  // One enabled handler is enough to take over the motion, even if it does nothing with it.
  const bool handled = Notify<RootMotionHandler>(object(), Hear::EnabledOnly,
                                                 [&](auto& handler) { handler.OnAnimatorMove(*this); });
  if (!handled && applyRootMotion)
    object().SetPose({position() + delta_.position, Normalized(rotation() * delta_.rotation)});
}

void Animator::PoseBody() {
  HumanPose pose;
  work_->tracks.Begin(object());
  const bool humanoid = root().Sample(1, work_->tracks, pose) && work_->rig.Bind(object(), avatar_.get());
  work_->tracks.Write(true);
  if (!humanoid) return;
  work_->rig.Write(pose);
  // Handlers see the bones as animated, since the pose has been written already. IK then changes
  // the pose, which has to be written again.
  if (Notify<IkHandler>(object(), Hear::EnabledOnly, [&](auto& handler) { handler.OnAnimatorIk(*this); })) {
    work_->ik.Apply(object(), pose);
    work_->ik.ClearWeights();
    work_->rig.Write(pose);
  }
  Notify<PoseConstraint>(object(), Hear::EnabledOnly, [&](auto& constraint) { constraint.Constrain(*this); });
}

void Animator::SampleClip(std::string_view name, float seconds) {
  // The first clip of that name is used. A node of its own leaves the machine's state and time as
  // they are.
  for (const ClipPtr& clip : controller() ? controller()->Clips() : std::vector<ClipPtr>()) {
    if (clip->name != name) continue;
    ClipNode node(clip);
    node.time = seconds;
    HumanPose pose;
    work_->tracks.Begin(object());
    if (node.Sample(1, work_->tracks, pose) && work_->rig.Bind(object(), avatar_.get()))
      work_->rig.Write(pose);
    work_->tracks.Write(false);
    return;
  }
  LogFault("The animator has no clip '{}'", name);
}

}  // namespace engine
