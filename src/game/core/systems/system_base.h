#pragma once

#include <typeindex>

#include "engine/animation/animator.h"
#include "engine/scene/event.h"
#include "game/component.h"

namespace Kelvo_ThirdPerson {

enum class SystemState { Locomotion, Parkour, Climbing, Combat, GrapplingHook, Swing, Shooter, Other };
enum class SubSystemState { None, Combat, Climbing, Other };

// Moves `body` by the root motion of the animator's last step.
void ApplyRootMotion(const Animator& animator, SceneObject& body);

// One of the movement systems on a character. PlayerController decides which of them are called.
class SystemBase : public Component {
 public:
  virtual void HandleAwake() {}
  virtual void HandleStart() {}
  virtual void HandleFixedUpdate() {}
  virtual void HandleUpdate() {}
  // Called where a frame's run on the ground has brought the body so far: true when this system takes the
  // body over there, so that the rest of the frame's run is not made.
  virtual bool TakesOverMidRun() { return false; }
  virtual void HandleOnAnimatorMove(Animator& animator) { ApplyRootMotion(animator, object()); }
  virtual float Priority() const { return priority_; }
  virtual void SetPriority(float priority) { priority_ = priority; }
  virtual SystemState State() const { return SystemState::Other; }
  virtual SubSystemState SubState() const { return SubSystemState::None; }
  virtual void EnterSystem() {}
  virtual void ExitSystem() {}

  void FocusScript() { IsInFocus = true; }
  void UnFocusScript() { IsInFocus = false; }
  // Whether SystemBaseType has a method of this name that it does not declare itself.
  bool HasOverrided(std::string_view methonName) const;

  bool IsInFocus = false;  // It holds control, and runs alone.
  std::type_index SystemBaseType = typeid(SystemBase);
  Event<> OnStateEntered;
  Event<> OnStateExited;

 protected:
  SystemBase() = default;

 private:
  float priority_ = 0;
};

}  // namespace Kelvo_ThirdPerson
