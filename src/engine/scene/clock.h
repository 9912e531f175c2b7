#pragma once

#include <cstdint>

namespace engine {

// The state behind the functions of Time. Totals are doubles so that long sessions keep their precision.
struct Clock {
  // Times this close count as equal: sixty frames of 1/60 s make one second.
  static constexpr double kTolerance = 1e-5;

  bool Reached(double time) const { return now + kTolerance >= time; }

  double now = 0;
  double unscaledNow = 0;
  double sceneLoadedAt = 0;
  double unstepped = 0;  // Game time that physics has yet to cover.
  float delta = 0;
  float unscaledDelta = 0;
  float scale = 1;
  float physicsStep = 0.02f;
  bool inPhysicsStep = false;
  int64_t frame = 0;
};

}  // namespace engine
