#pragma once

#include <functional>

#include "game/component.h"

namespace Kelvo_ThirdPerson {

// Hands `onLerp` a value each frame, from the first step on; the last is exactly `end`.
inline Routine TweenVal(float start, float end, float duration, std::function<void(float)> onLerp) {
  for (float timer = 0; timer <= duration;) {
    timer += Time::delta();
    onLerp(Lerp(start, end, timer / duration));
    co_await NextFrame();
  }
}

}  // namespace Kelvo_ThirdPerson
