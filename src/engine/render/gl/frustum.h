/*
 * Takes the six clip planes out of a view-projection matrix and rejects a box that lies wholly
 * behind one of them.
 */
#pragma once

#include <array>

#include "engine/math/bounds.h"
#include "engine/math/matrix.h"

namespace engine::gl {

class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection) {
    // Matrices are stored by columns, and the planes are sums and differences of rows.
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
      planes_[2 * axis] = rows[3] + rows[axis];
      planes_[2 * axis + 1] = rows[3] - rows[axis];
    }
  }

  // May also be true of a box just outside a corner.
  bool Touches(const Bounds& box) const {
    // The second term is the box's reach towards the plane. With plane (1, 0, 0, 1), centre x -1.5
    // and extent 0.6 give 0.1, which touches.
    return std::ranges::all_of(planes_, [&](const Vec4& plane) {
      return Dot(Vec3(plane), box.center) + Dot(Abs(Vec3(plane)), box.extents) + plane.w >= 0;
    });
  }

 private:
  std::array<Vec4, 6> planes_;
};

}  // namespace engine::gl
