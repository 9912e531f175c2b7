#pragma once

#include "engine/physics/contact_listener.h"
#include "game/component.h"

// On the player's collider: answers checkpoints, death zones and the end zone.
class PlayerLevelTrigger : public Component, public ContactListener {
 public:
  void OnStart() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;

  void StartChase() { playerInZone = isChasing = true; }
  void ResetAIState();
  void OnRestartLevel() { ResetAIState(); }
  void ShowFailPanel();
  void OnPLayerDied();
  void CheckPlayerDistanceOnStart() {}

  Ref<SceneObject> cutscene, heli, player, playerr;
  Ref<SceneObject> failedpanal, failedchasepnl, victorypnal;  // Shown here; the scene hides them.
  bool playerInZone = false, isChasing = false, hasCaught = false;
  float detectionRadius = 15, catchRadius = 2, delayBeforeFail = 5, loseRadius = 8;

 private:
  void PlayEnding();
  void end() { victorypnal->SetActive(true); }
  Routine ShowCaughtPanel();
};
