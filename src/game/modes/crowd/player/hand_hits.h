#pragma once

#include "engine/animation/listeners.h"
#include "engine/physics/contact_listener.h"
#include "engine/render/decal_projector.h"
#include "game/modes/crowd/player/hands_animation_controller.h"

// A hand that lands punches. While the right one holds something, every so many of them knock down.
class PunchingHand : public Component {
 public:
  bool isRightHand = true;
  Ref<Orlesk::HandsAnimationController> handController;
  int punchCount = 0;

 protected:
  void LandPunch(Orlesk::PlayerDetection& player);
};

// Turns the moments of contact in a hand's clips into hits.
class HandsAnimationEvents : public PunchingHand, public AnimationEventListener {
 public:
  void OnAnimationEvent(std::string_view name) override;

  void Punch();
  void HitWithObject();
  void Slap_In() { Slap(true); }
  void Slap_Out() { Slap(false); }
  void Stamp();

  int slapCount = 0;
  bool isAcceptStamp = true;  // The stamp in the hand writes these two.
  Ref<DecalProjector> projectorTemplate;

 private:
  void Slap(bool fromRight);
};

// A trigger on a hand, which lands a punch by touch rather than by an event.
class HandHitCollider : public PunchingHand, public ContactListener {
 public:
  HandHitCollider() { isRightHand = false; }

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  int colliderCount = 0;  // Body parts inside it.
};
