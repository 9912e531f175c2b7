/*
 * Derives a controller from the player's by clearing the root of each frame in its Locomotion
 * clips. The other states keep their root motion.
 */
#include "content/controllers/runner_controller.h"

#include "content/controllers/character_controller.h"

namespace content {
namespace {

using namespace engine;

void KeepInPlace(Motion& motion) {
  for (Motion& child : motion.children) KeepInPlace(child);
  if (!motion.clip) return;
  // The clip is shared with the player's controller, so a copy is changed and put in its place.
  AnimationClip clip = *motion.clip;
  for (BodyFrame& frame : clip.frames) frame.root = {};
  motion.clip = MakeClip(std::move(clip));
}

}  // namespace

ControllerPtr RunnerAnimations() {
  static const ControllerPtr made = [] {
    AnimatorController controller = *CharacterAnimations();
    controller.Declare(ParameterType::Float, {"Speed"});
    KeepInPlace(controller.FindState("Locomotion")->motion);
    return MakeController(std::move(controller));
  }();
  return made;
}

}  // namespace content
