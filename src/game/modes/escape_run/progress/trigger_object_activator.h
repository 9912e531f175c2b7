#pragma once

#include <vector>

#include "engine/physics/contact_listener.h"
#include "game/component.h"

// Switches objects on or off whenever the player enters.
class TriggerObjectActivator : public Component, public ContactListener {
 public:
  void OnTriggerEnter(Collider& other) override;

  std::vector<Ref<SceneObject>> targetObjects;
  bool enableOnTrigger = true;
  bool toggleInstead = false;
};
