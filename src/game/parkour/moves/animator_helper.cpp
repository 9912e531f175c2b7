/*
 * Poses a hidden skeleton so that limb positions can be read at chosen times without disturbing
 * the character. sampleAnimation picks or makes the avatar's sampler, wakes it, copies the
 * parameters and plays the state from its start; closeSampler switches it off again. Between the
 * two, queries read the sampler chosen last, which all helpers share. getTransformPos and
 * getTransformRootPos pose it anew, while getPos and getRot predict from its present pose, so the
 * order of mixed queries matters.
 */
#include "game/parkour/moves/animator_helper.h"

#include <map>

#include "engine/scene/world.h"

namespace Kelvo_ParkourSystem {
namespace {

struct Samplers {
  std::map<std::shared_ptr<const Avatar>, Ref<Animator>> byAvatar;
  Ref<Animator> inUse;
  std::shared_ptr<const Avatar> currentAvatar;  // Of the sampler made last.
};

// Needs an earlier initialize, which sets `inUse`.
Animator& Sampler() { return *Shared<Samplers>().inUse; }

// Every body has the same bones, so a bare skeleton poses like the character and has nothing to draw.
Animator& MakeSampler(const Animator& character) {
  SceneObject& object = SceneObject::Create("animation Sampler");
  object.SetActive(false);
  const bool named = character.avatar() && !character.avatar()->body.empty();
  AddSkeleton(named ? object.AddChild(character.avatar()->body) : object);
  Animator& sampler = object.Add<Animator>(character.controller(), character.avatar());
  // Root motion stays on so that positions include the travel of the state, and the speed is 0 so
  // that only Play chooses the time.
  sampler.applyRootMotion = true;
  sampler.speed = 0;
  return sampler;
}

// A half turn about the up axis: (1, 2, 3) becomes (-1, 2, -3). The climber faces the wall while a
// climb point faces out of it.
Vec3 TurnedHalfRound(Vec3 point) { return {-point.x, point.y, -point.z}; }

Vec3 Placed(const SceneObject& transform, Vec3 up, Vec3 point, Vec3 pos) {
  // A zero `pos` means none was given, so the world's origin itself cannot be passed as a start.
  const Vec3 origin = IsZero(pos) ? transform.position() : pos;
  return origin + transform.right() * point.x + up * point.y + transform.forward() * point.z;
}

}  // namespace

void AnimatorHelper::initialize(const Animator& animator) {
  Samplers& samplers = Shared<Samplers>();
  // The lookup adds an empty entry for a new avatar, and the reference lets the block below fill
  // it in place.
  Ref<Animator>& sampler = samplers.byAvatar[animator.avatar()];
  if (!sampler) {
    samplers.currentAvatar = animator.avatar();
    sampler = MakeSampler(animator);
  }
  samplers.inUse = sampler;
}

Animator& AnimatorHelper::sampleAnimation(std::string_view animName, const Animator& animator) {
  initialize(animator);
  Sampler().object().SetActive(true);
  for (const Parameter& parameter : animator.parameters()) {
    // Curves write their own parameters and a trigger could set off a transition, so both are left
    // out. The rest must be in place before posing, since a blend tree mixes its clips by them.
    if (!parameter.drivenByCurve && parameter.type != ParameterType::Trigger)
      Sampler().SetFloat(parameter.name, parameter.value);
  }
  animationName = animName;
  return PoseAt(0, animName);
}

void AnimatorHelper::closeSampler(Animator& sampler) { sampler.object().SetActive(false); }

Animator& AnimatorHelper::PoseAt(float time, std::string_view animName) const {
  Animator& sampler = Sampler();
  sampler.Play(animName.empty() ? animationName : animName, time);
  // A step of no length applies the pose at `time` without running past it.
  sampler.Step(0);
  return sampler;
}

Vec3 AnimatorHelper::getPos(AvatarTarget target, float time) const {
  return Sampler().PredictTarget(target, time).position;
}

Quat AnimatorHelper::getRot(AvatarTarget target, float time) const {
  return Sampler().PredictTarget(target, time).rotation;
}

Vec3 AnimatorHelper::getRotatedPos(AvatarTarget target, float time) const {
  // Takes the root's own turn back out: after a root yaw of 30 degrees, the point is turned by
  // -30.
  return Euler(-EulerAngles(getRot(AvatarTarget::Root, time))) * TurnedHalfRound(getPos(target, time));
}

Vec3 AnimatorHelper::getTransformPos(Bone bone, float time, std::string_view animName) const {
  return TurnedHalfRound(PoseAt(time, animName).bone(bone)->position());
}

Vec3 AnimatorHelper::getTransformRootPos(float time, std::string_view animName) const {
  return PoseAt(time, animName).position();
}

float AnimatorHelper::findStartTime(AvatarTarget target, float maxDelta) const {
  return LastMovingTime(target, maxDelta, true);
}

float AnimatorHelper::findEndTime(AvatarTarget target, float maxDelta) const {
  return LastMovingTime(target, maxDelta, false);
}

float AnimatorHelper::findStillUntil(AvatarTarget target, float maxDelta, float from) const {
  constexpr float kStep = 0.02f;
  constexpr int kHalvings = 6;  // Down to a three-thousandth of the state.
  // Each sample is compared with this place and not with the one before, so a slow drift adds up
  // and counts as movement.
  const Vec3 still = getPos(target, from);
  const auto moved = [&](float time) {
    return SqrLength(getPos(target, time) - still) > maxDelta * maxDelta;
  };
  float time = from;
  while (time + kStep <= 1 && !moved(time + kStep)) time += kStep;
  // Less than a step is left, so the result may fall short of the end by up to 0.02.
  if (time + kStep > 1) return time;
  // Halving closes in on the limit. If the target leaves it just after 0.137, starting from 0.1,
  // the coarse steps stop at 0.12 and the halvings add 0.01, 0.005, 0.00125 and 0.000625 to reach
  // 0.136875.
  float step = kStep;
  for (int i = 0; i < kHalvings; ++i) {
    step /= 2;
    if (!moved(time + step)) time += step;
  }
  return time;
}

// The first sample is compared with the origin.
float AnimatorHelper::LastMovingTime(AvatarTarget target, float maxDelta, bool backward) const {
  constexpr int kSteps = 50;
  float result = backward ? 0 : 1;
  Vec3 previous;
  for (int step = 0; step <= kSteps; ++step) {
    const float time = static_cast<float>(backward ? kSteps - step : step) / kSteps;
    const Vec3 position = getPos(target, time);
    // Later hits overwrite earlier ones, so a forward walk ends with the last movement and a
    // backward walk with the first. A target that moves only from 0.4 to 0.6 gives 0.6 forward and
    // 0.4 backward.
    if (SqrLength(position - previous) > maxDelta * maxDelta) result = time;
    previous = position;
  }
  return result;
}

Vec3 AnimatorHelper::pointTransformWithVectorDown(const SceneObject& transform, Vec3 point, Vec3 pos) {
  // Height is measured along the world's up even if the transform leans; pointToTranform follows
  // the transform's own.
  return Placed(transform, kUp, point, pos);
}

Vec3 AnimatorHelper::pointToTranform(const SceneObject& transform, Vec3 point, Vec3 pos) {
  return Placed(transform, transform.up(), point, pos);
}

void AnimatorHelper::setChildActive(const SceneObject& transform, bool active) {
  // Loops over a copy, so a change to the child list during SetActive cannot upset the iteration.
  for (SceneObject* child : std::vector(transform.children())) child->SetActive(active);
}

}  // namespace Kelvo_ParkourSystem
