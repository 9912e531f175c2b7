#pragma once

#include "game/modes/crowd/player/gun.h"

// Shows the customers' insides through the camera below it, for as long as it is held.
class XRay : public Gun {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void Shoot() override {}

  int scanType = 0;
};
