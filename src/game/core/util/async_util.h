/*
 * Declares coroutines that take their callback by value, so it outlives the caller's own.
 */
#pragma once

#include "game/component.h"

namespace Kelvo_ThirdPerson {

struct AsyncUtil {
  static Routine RunAfterFrames(int numOfFrames, std::function<void()> action);
  static Routine RunAfterDelay(float delay, std::function<void()> action);
};

}  // namespace Kelvo_ThirdPerson
