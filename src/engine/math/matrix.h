/*
 * Builds affine matrices from position, rotation and scale, and applies them to points and
 * vectors.
 */
#pragma once

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

#include "engine/math/rotation.h"

namespace engine {

using Mat3 = glm::mat3;  // Both start as the identity.
using Mat4 = glm::mat4;

// Scales, then rotates, then moves.
inline Mat4 MakeMatrix(Vec3 position, Quat rotation, Vec3 scale = kOne) {
  // Each Vec4 is a column: where a local axis lands, with w 0, then the position with w 1.
  return {Vec4(rotation * kRight * scale.x, 0), Vec4(rotation * kUp * scale.y, 0),
          Vec4(rotation * kForward * scale.z, 0), Vec4(position, 1)};
}

// The resulting w is dropped undivided, which rules out perspective matrices.
inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return Vec3(matrix * Vec4(point, 1)); }
inline Vec3 TransformVector(const Mat4& matrix, Vec3 vector) { return Vec3(matrix * Vec4(vector, 0)); }
inline Mat4 Inverse(const Mat4& matrix) { return glm::inverse(matrix); }

}  // namespace engine
