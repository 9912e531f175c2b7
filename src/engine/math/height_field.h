#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace engine {

// A square grid of heights that reaches from its origin to `size` along x and z. Each cell is two
// triangles that share the diagonal from its (0, 0) corner to its (1, 1) corner.
struct HeightField {
  int samples = 0;             // Along each side.
  Vec2 size;                   // Metres along x and z.
  std::vector<float> heights;  // Metres, rows of constant z.

  Vec3 Point(int x, int z) const {
    return {size.x * x / (samples - 1), heights[z * samples + x], size.y * z / (samples - 1)};
  }
};

}  // namespace engine
