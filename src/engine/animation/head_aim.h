#pragma once

#include "engine/animation/listeners.h"
#include "engine/scene/component.h"

namespace engine {

// Turns the animated head toward a target, as far as a neck goes. It belongs on the animator's object.
class HeadAim final : public Component, public PoseConstraint {
 public:
  void Constrain(Animator& animator) override;

  Ref<SceneObject> target;
  float weight = 1;
};

}  // namespace engine
