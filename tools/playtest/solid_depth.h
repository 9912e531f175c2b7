#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/physics/collider.h"
#include "game/component.h"

namespace playtest {

// How deep points lie inside the static solids: colliders that stop things and that no body moves.
// Boxes, spheres, capsules and hulls are solid through; a surface of triangles counts as solid below its
// upward faces, as ground does.
class SolidDepth {
 public:
  struct Deepest {
    float depth = 0;  // Metres from the nearest face; 0 when no point is inside.
    int index = -1;   // Of the point.
    Ref<Collider> solid;
  };

  // Of the solids that overlap `around`.
  Deepest Of(std::span<const Vec3> points, const Bounds& around);

 private:
  struct Face {
    Vec3 a, b, c, normal;
  };
  struct Surface {
    std::vector<Face> faces;                                // Outward, in the world.
    std::map<std::pair<int, int>, std::vector<int>> cells;  // Faces by the plan cell that they cross.
  };

  float DepthIn(const Ref<Collider>& solid, Vec3 point);
  const Surface& SurfaceOf(const Ref<Collider>& solid);

  std::map<uint64_t, Surface> surfaces_;  // By the collider's reference id; static solids do not move.
};

}  // namespace playtest
