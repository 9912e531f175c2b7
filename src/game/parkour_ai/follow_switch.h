#pragma once

#include "engine/physics/contact_listener.h"
#include "game/parkour_ai/ai_controller.h"

namespace Kelvo_ParkourAI {

// On a trigger: gives a runner another mode when the runner's player walks in.
class FollowSwitch : public Component, public ContactListener {
 public:
  FollowSwitch(Ref<AIController> runner, FollowType mode) : runner(runner), mode(mode) {}

  void OnTriggerEnter(Collider& other) override {
    if (runner && runner->player.get() == &other.object()) runner->followType = mode;
  }

  Ref<AIController> runner;
  FollowType mode;
};

}  // namespace Kelvo_ParkourAI
