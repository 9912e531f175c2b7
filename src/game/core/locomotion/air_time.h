#pragma once

#include "engine/animation/animator.h"
#include "game/component.h"
#include "game/core/systems/animator_parameters.h"

namespace Kelvo_ThirdPerson {

// Keeps the animator's "airTime", so that its controller can tell a fall from a step down.
class AirTime : public Component {
 public:
  void OnCreate() override { animator_ = Get<Animator>(); }
  void OnFrame() override {
    seconds_ = animator_->GetBool(AnimatorParameters::IsGrounded) ? 0 : seconds_ + Time::delta();
    animator_->SetFloat("airTime", seconds_);
  }

 private:
  Ref<Animator> animator_;
  float seconds_ = 0;
};

}  // namespace Kelvo_ThirdPerson
