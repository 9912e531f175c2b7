#pragma once

#include "game/modes/crowd/player/gun.h"
#include "game/modes/crowd/player/hands_animation_controller.h"

// The swing's own event lands the hit.
class Bat : public Gun {
 public:
  void Shoot() override { handsController->BatTrigger(); }

  Ref<Orlesk::HandsAnimationController> handsController;
};
