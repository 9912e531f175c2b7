#pragma once

#include "game/component.h"

// A component that holds game time stopped behind a panel. What sets time going again on its own account
// (the window's focus coming back, an ad's close, another panel going down) asks all of them first.
class TimeStopper : public Component {
 public:
  virtual bool StopsTime() const = 0;
};

// Game time runs again, unless an active stopper still holds it.
void ResumeGameTime();
