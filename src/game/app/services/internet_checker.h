#pragma once

#include "engine/ui/controls.h"
#include "game/component.h"

// Stops game time behind a panel while the device has no network. It outlives scenes, so add only one.
class InternetChecker : public Component {
 public:
  void OnCreate() override;

  bool IsInternetAvailable() const;
  void HandleConnectionChange(bool connected);
  void OnTryAgainClicked();
  // While the panel is up and the device still offline: what restarts game time must leave it stopped.
  bool StopsTime() const;

  Ref<SceneObject> noInternetPanel;
  Ref<Button> tryAgainButton;
  float checkInterval = 3;  // In game time, so the checks rest while the game is stopped.
  bool isConnected = true;

 private:
  Routine CheckInternetRoutine();
};
