/*
 * Coroutines that hold an action back for frames or seconds; a frame count of zero or less waits
 * for none.
 */
#include "game/core/util/async_util.h"

namespace Kelvo_ThirdPerson {

Routine AsyncUtil::RunAfterFrames(int numOfFrames, std::function<void()> action) {
  for (int waited = 0; waited < numOfFrames; ++waited) co_await NextFrame();
  action();
}

Routine AsyncUtil::RunAfterDelay(float delay, std::function<void()> action) {
  co_await WaitSeconds(delay);
  action();
}

}  // namespace Kelvo_ThirdPerson
