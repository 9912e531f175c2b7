/*
 * Moves a body by an animator's root motion, and answers by name which methods count as inherited.
 */
#include "game/core/systems/system_base.h"

#include <algorithm>

namespace Kelvo_ThirdPerson {

void ApplyRootMotion(const Animator& animator, SceneObject& body) {
  if (!IsZero(animator.deltaPosition())) body.Translate(animator.deltaPosition());
  // Multiplied on the right, so the turn is made in the body's own axes.
  body.SetRotation(body.rotation() * animator.deltaRotation());
}

bool SystemBase::HasOverrided(std::string_view methonName) const {
  constexpr std::string_view kInherited[] = {"OnCreate",   "OnEnable",   "OnStart",      "OnPhysicsStep",
                                             "OnFrame",    "AfterFrame", "OnDisable",    "OnDestroy",
                                             "SetEnabled", "Destroy",    "StartRoutine", "StopAllRoutines"};
  // The fixed list alone decides: OnFrame gives true and HandleUpdate false, whatever the object's
  // type.
  return std::ranges::count(kInherited, methonName) > 0;
}

}  // namespace Kelvo_ThirdPerson
