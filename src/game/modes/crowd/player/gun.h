#pragma once

#include "game/component.h"

// A gadget in the player's hands.
class Gun : public Component {
 public:
  virtual void Shoot() = 0;
  virtual void SetBulletIndex(int /*index*/) {}  // Most have no ammunition.
};
