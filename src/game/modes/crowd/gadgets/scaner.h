#pragma once

#include "engine/render/material.h"
#include "game/modes/crowd/player/gun.h"
#include "game/modes/crowd/player/hands_animation_controller.h"

// A wand that is passed over a customer, and then blinks.
class Scaner : public Gun {
 public:
  void OnEnable() override { HideBlink(); }
  void Shoot() override;

  Ref<Orlesk::HandsAnimationController> handsAnimationController;
  Ref<SceneObject> blink;
  float showBinkWait = 1.5f;
  float HideBinkWait = 1.5f;
  MaterialPtr blinkmaterial;
  bool canShoot = false;

 private:
  void ShowBlink();
  void HideBlink();
};
