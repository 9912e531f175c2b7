/*
 * Turns, limits, projects and measures vectors, answering early where an input is too short to
 * have a direction.
 */
#include "engine/math/vector.h"

namespace engine {

Vec3 Slerp(Vec3 a, Vec3 b, float t) {
  const Vec3 axis = Normalized(Cross(Normalized(a), Normalized(b)));
  // Parallel or opposite vectors define no plane to turn in, so they blend in a straight line.
  if (IsZero(axis)) return Lerp(a, b, t);
  const Vec3 from = Normalized(a), across = Cross(axis, from);
  // Measures b's angle within the plane of `from` and `across`. Halfway from (1, 0, 0) to (0, 0,
  // 2) the turn is 45 degrees and the length 1.5.
  const float turn = std::atan2(Dot(b, across), Dot(b, from)) * Clamp01(t);
  return (from * std::cos(turn) + across * std::sin(turn)) * Lerp(Length(a), Length(b), t);
}

Vec3 ClampLength(Vec3 v, float maxLength) {
  const float length = Length(v);
  return length > maxLength ? v * (maxLength / length) : v;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = Distance(from, to);
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
  for (int axis = 0; axis < 3; ++axis) {
    from[axis] = SmoothDamp(from[axis], to[axis], velocity[axis], smoothTime, deltaTime);
  }
  return from;
}

Vec3 Project(Vec3 v, Vec3 onto) { return IsZero(onto) ? kZero : onto * (Dot(v, onto) / SqrLength(onto)); }

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) { return v - Project(v, normal); }

float Angle(Vec3 a, Vec3 b) {
  const float lengths = Length(a) * Length(b);
  // Rounding can take the quotient just past 1, where acos gives NaN.
  return lengths < 1e-15f ? 0 : std::acos(Clamp(Dot(a, b) / lengths, -1, 1)) * kRadToDeg;
}

// Parallel and opposite vectors have a zero cross product, which Sign counts as positive.
float SignedAngle(Vec3 a, Vec3 b, Vec3 axis) { return Angle(a, b) * Sign(Dot(axis, Cross(a, b))); }

}  // namespace engine
