#pragma once

#include <string>
#include <string_view>

#include "engine/animation/animator.h"
#include "game/component.h"

namespace Kelvo_ParkourSystem {

// Marks an animated object whose root motion belongs to its character.
class AnimatorRootmotionController : public Component {};

// Tells where limbs will be during a state, by posing a hidden skeleton that stands at the origin. There is
// one skeleton per avatar: finish everything from sampleAnimation to closeSampler within one step.
// Times are fractions of the state.
class AnimatorHelper {
 public:
  void initialize(const Animator& animator);
  Animator& sampleAnimation(std::string_view animName, const Animator& animator);
  void closeSampler(Animator& sampler);

  // These include the root motion from where the sampler was last posed.
  Vec3 getPos(AvatarTarget target, float time) const;
  Quat getRot(AvatarTarget target, float time) const;
  Vec3 getRotatedPos(AvatarTarget target, float time) const;

  // Turned half round, into the frame of a climb point. An empty name is the state last sampled.
  Vec3 getTransformPos(Bone bone, float time, std::string_view animName = {}) const;
  Vec3 getTransformRootPos(float time, std::string_view animName = {}) const;

  // The first and last times at which the target moves more than `maxDelta` in a fiftieth of the state.
  float findStartTime(AvatarTarget target, float maxDelta) const;
  float findEndTime(AvatarTarget target, float maxDelta) const;
  // From `from` on, the last time (to a three-thousandth of the state) at which the target is still within
  // `maxDelta` of where it is at `from`.
  float findStillUntil(AvatarTarget target, float maxDelta, float from) const;

  // Place an offset in the transform's frame, from `pos` or else from the transform itself.
  static Vec3 pointTransformWithVectorDown(const SceneObject& transform, Vec3 point, Vec3 pos = kZero);
  static Vec3 pointToTranform(const SceneObject& transform, Vec3 point, Vec3 pos = kZero);

  static void setChildActive(const SceneObject& transform, bool active);

  std::string animationName;

 private:
  Animator& PoseAt(float time, std::string_view animName) const;
  float LastMovingTime(AvatarTarget target, float maxDelta, bool backward) const;
};

}  // namespace Kelvo_ParkourSystem
