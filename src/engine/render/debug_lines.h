#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/world.h"

namespace engine {

// Lines for the developer's eye. They are dropped at once unless `shown` is set.
class DebugLines : public System {
 public:
  struct Line {
    Vec3 from, to;
    Color color;
    float secondsLeft;
  };

  void OnPhase(Phase phase) override;

  bool shown = false;
  std::vector<Line> lines;
};

// With no duration the line lasts one frame.
void DrawDebugLine(Vec3 from, Vec3 to, Color color = kWhite, float seconds = 0);
inline void DrawDebugRay(Vec3 from, Vec3 offset, Color color = kWhite, float seconds = 0) {
  DrawDebugLine(from, from + offset, color, seconds);
}

}  // namespace engine
