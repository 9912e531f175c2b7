#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

enum class Ease {
  Smooth,  // Flows through the keys without overshooting; between two equal keys it is exactly still.
  Linear,
  Hold,
};

// The slope at a key that lies between two stretches of these slopes, such that neither overshoots.
inline float MonotoneSlope(float before, float after) {
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}
template <int N>
glm::vec<N, float> MonotoneSlope(glm::vec<N, float> before, glm::vec<N, float> after) {
  for (int i = 0; i < N; ++i) before[i] = MonotoneSlope(before[i], after[i]);
  return before;
}

// A float or a vector through time. Outside its keys, which are in order of time, it keeps the nearest.
template <class T>
struct CurveOf {
  struct Key {
    float time;
    T value;
  };

  CurveOf() = default;
  CurveOf(std::initializer_list<Key> keys, Ease ease = Ease::Smooth) : keys(keys), ease(ease) {}

  T Evaluate(float time) const {
    if (keys.empty()) return T{};
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    const size_t i = std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin() - 1;
    if (ease == Ease::Hold) return keys[i].value;
    const float span = keys[i + 1].time - keys[i].time;
    const float t = (time - keys[i].time) / span;
    const T change = keys[i + 1].value - keys[i].value;
    if (ease == Ease::Linear) return keys[i].value + change * t;
    const T bow = (SlopeAt(i) * (1 - t) - SlopeAt(i + 1) * t) * (span * t * (1 - t));
    return keys[i].value + change * SmoothStep(t) + bow;
  }

  std::vector<Key> keys;
  Ease ease = Ease::Smooth;
  bool restsAtEnds = true;  // Otherwise a smooth curve starts and ends at the speed of its outer stretches.

 private:
  T Stretch(size_t i) const {
    return (keys[i + 1].value - keys[i].value) / std::max(keys[i + 1].time - keys[i].time, 1e-6f);
  }
  T SlopeAt(size_t i) const {
    if (i > 0 && i + 1 < keys.size()) return MonotoneSlope(Stretch(i - 1), Stretch(i));
    return restsAtEnds ? T{} : Stretch(i > 0 ? i - 1 : 0);
  }
};

using Curve = CurveOf<float>;

}  // namespace engine
