#pragma once

#include "engine/ui/controls.h"
#include "game/app/services/time_stopper.h"

// Stops game time behind a panel while the device has no network. It outlives scenes, so add only one.
class InternetChecker : public TimeStopper {
 public:
  void OnCreate() override;

  bool IsInternetAvailable() const;
  void HandleConnectionChange(bool connected);
  void OnTryAgainClicked();
  bool StopsTime() const override;  // While the panel is up and the device still offline.

  Ref<SceneObject> noInternetPanel;
  Ref<Button> tryAgainButton;
  float checkInterval = 3;  // In game time, so the checks rest while the game is stopped.
  bool isConnected = true;

 private:
  Routine CheckInternetRoutine();
};
