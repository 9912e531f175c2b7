#pragma once

#include "game/component.h"

// Counts the launch, puts the settings back to their defaults, and goes on to the menu.
class Splash : public Component {
 public:
  void OnStart() override;

  void LoadScene();
  bool CheckHand() const;  // Whether there is an ad manager.

  int sceneNameToLoad = 0;  // A build index.
  float delay = 0;
};
