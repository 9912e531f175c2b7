#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "game/modes/escape_run/progress/prison_game_manager.h"

// The checkpoint trigger that begins a section.
class Level : public Component, public ContactListener {
 public:
  void OnTriggerEnter(Collider& other) override {
    if (other.object().tag == "Player") Reach();
  }
  void Reach() const {
    if (const auto run = PrisonGameManager::Instance()) run->CompleteLevel(levelIndex);
  }

  Ref<SceneObject> spawnPoint;
  int levelIndex = 0;  // Its place in the manager's `levels`.
};
