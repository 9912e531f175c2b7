/*
 * Lays a limited HeadTurn over the head's animated rotation; without a head bone, a target or a
 * positive weight, the pose stays as it is.
 */
#include "engine/animation/head_aim.h"

#include "engine/animation/animator.h"
#include "engine/animation/human_pose.h"

namespace engine {

void HeadAim::Constrain(Animator& animator) {
  const Ref<SceneObject> head = animator.bone(Bone::Head);
  if (!head || !target || weight <= 0) return;
  head->SetRotation(HeadTurn(head->forward(), target->position() - head->position(), weight) *
                    head->rotation());
}

}  // namespace engine
