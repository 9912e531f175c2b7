#pragma once

#include "engine/physics/contact_listener.h"
#include "game/component.h"

// A platform that vanishes some time after the player has touched it.
class destroy : public Component, public ContactListener {
 public:
  void OnCreate() override;
  void OnCollisionEnter(const Collision& collision) override;

  void DestroySelf() { object().SetActive(false); }
  void CancelPendingDestroy() { CancelCalls("DestroySelf"); }
  void ResetObject();
  bool doomed() const { return IsCallPending("DestroySelf"); }

  float destroyDelay = 10;
};
