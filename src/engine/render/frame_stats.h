#pragma once

namespace engine {

// What one picture took, shadows and the overlay included.
struct FrameStats {
  int drawCalls = 0;
  int triangles = 0;
};

}  // namespace engine
