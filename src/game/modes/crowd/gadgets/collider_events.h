/*
 * Turns the engine's contact callbacks, which reach only components on the touching object, into
 * events that a component on another object can subscribe to. SpringPunch hears its glove's
 * trigger this way.
 */
#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/event.h"
#include "game/component.h"

// Passes its object's contacts on to a component elsewhere.
class ColliderEvents : public Component, public ContactListener {
 public:
  void OnTriggerEnter(Collider& other) override { onEnterTrigger(other); }
  void OnTriggerStay(Collider& other) override { onStayTrigger(other); }
  void OnTriggerExit(Collider& other) override { onExitTrigger(other); }
  void OnCollisionEnter(const Collision& collision) override { onEnterCollision(collision); }
  void OnCollisionStay(const Collision& collision) override { onStayCollision(collision); }
  void OnCollisionExit(const Collision& collision) override { onExitCollision(collision); }

  // Trigger events carry only the other collider, collision events the whole contact. Both pass
  // references, so a handler that needs them later must keep its own copy or Ref.
  Event<Collider&> onEnterTrigger, onExitTrigger, onStayTrigger;
  Event<const Collision&> onEnterCollision, onExitCollision, onStayCollision;
};
