/*
 * Restarts time when no TimeStopper still claims it, so one panel's closing cannot undo another's
 * stop.
 */
#include "game/app/services/time_stopper.h"

#include <algorithm>

#include "engine/scene/scenes.h"

void ResumeGameTime() {
  const auto stoppers = FindAll<TimeStopper>();
  if (std::ranges::none_of(stoppers, [](const Ref<TimeStopper>& stopper) { return stopper->StopsTime(); }))
    Time::SetScale(1);
}
