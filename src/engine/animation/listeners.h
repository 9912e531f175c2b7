#pragma once

#include <string_view>

// What a component implements to hear from the animator or clip player on its own object.
namespace engine {

class Animator;

// While an enabled one is there, the animator leaves moving the object to it.
class RootMotionHandler {
 public:
  virtual void OnAnimatorMove(Animator& animator) = 0;

 protected:
  ~RootMotionHandler() = default;
};

// Sets IK goals and the look-at, while enabled. The bones hold this frame's pose before IK, and whatever
// is written to them here is overwritten.
class IkHandler {
 public:
  virtual void OnAnimatorIk(Animator& animator) = 0;

 protected:
  ~IkHandler() = default;
};

// Adjusts the finished pose, while enabled.
class PoseConstraint {
 public:
  virtual void Constrain(Animator& animator) = 0;

 protected:
  ~PoseConstraint() = default;
};

// Hears each event of a clip once per pass, enabled or not.
class AnimationEventListener {
 public:
  virtual void OnAnimationEvent(std::string_view name) = 0;

 protected:
  ~AnimationEventListener() = default;
};

}  // namespace engine
