#pragma once

#include "game/modes/crowd/customers/on_hit.h"

// A trigger in front of the player that knows which body part a blow would land on.
class ColliderDetector : public Component, public ContactListener {
 public:
  void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
  void OnTriggerStay(Collider& other) override {
    if (const Ref<Orlesk::OnHit> part = Orlesk::OnHit::Of(other)) detectedOnhit = part;
  }
  void OnTriggerExit(Collider& /*other*/) override { detectedOnhit = nullptr; }

  Ref<Orlesk::OnHit> detectedOnhit;
};
