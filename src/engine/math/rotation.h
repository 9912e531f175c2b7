#pragma once

#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>

#include "engine/math/vector.h"

namespace engine {

using Quat = glm::quat;  // Starts as no rotation. `a * b` applies b first; `q * v` rotates a vector.

constexpr Quat kIdentity{1, 0, 0, 0};

// Applies z, then x, then y. Positive x looks down, positive y turns right.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
inline Quat Yaw(float degrees) { return Euler(0, degrees, 0); }
// Each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);

Quat AngleAxis(float degrees, Vec3 axis);
// A zero `forward` gives no rotation.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
// The shortest turn from one direction to another; none when either is zero.
Quat FromToRotation(Vec3 from, Vec3 to);

inline Quat Inverse(Quat q) { return {q.w, -q.x, -q.y, -q.z}; }
inline Quat Normalized(Quat q) { return glm::normalize(q); }
inline bool IsFinite(Quat q) { return std::isfinite(glm::dot(q, q)); }
float Angle(Quat a, Quat b);

// All take the shorter way round.
Quat Lerp(Quat a, Quat b, float t);
Quat Slerp(Quat a, Quat b, float t);
Quat SlerpUnclamped(Quat a, Quat b, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

// A position with a rotation.
struct Pose {
  Vec3 position;
  Quat rotation;

  Vec3 TransformPoint(Vec3 local) const { return position + rotation * local; }
  Vec3 InverseTransformPoint(Vec3 point) const { return Inverse(rotation) * (point - position); }
  Pose operator*(const Pose& local) const {
    return {TransformPoint(local.position), rotation * local.rotation};
  }
};

inline Pose Inverse(const Pose& pose) { return {pose.InverseTransformPoint(kZero), Inverse(pose.rotation)}; }

}  // namespace engine
