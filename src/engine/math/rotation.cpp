/*
 * Builds, measures and blends unit quaternions. Euler composes three AngleAxis turns, and
 * EulerAngles recovers the angles from the rotated axes. LookRotation falls back on FromToRotation
 * when `up` is no help, and that in turn uses AngleAxis for opposite directions.
 */
#include "engine/math/rotation.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

Quat AngleAxis(float degrees, Vec3 axis) {
  return IsZero(axis) ? kIdentity : glm::angleAxis(degrees * kDegToRad, glm::normalize(axis));
}

Quat Euler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
  const Vec3 right = rotation * kRight;
  const Vec3 forward = rotation * kForward;
  const float level = Length(Flat(forward));
  // Looking 30 degrees down gives forward.y -0.5 and level 0.866, so x is 30; looking up by as
  // much wraps to 330.
  Vec3 radians{std::atan2(-forward.y, level), 0, 0};
  if (level > 1e-4f) {
    radians.y = std::atan2(forward.x, forward.z);
    // Both y values carry the same factor, the cosine of the pitch, which atan2 cancels.
    radians.z = std::atan2(right.y, (rotation * kUp).y);
  } else {
    radians.y = std::atan2(-right.z, right.x);  // Looking straight up or down, yaw takes the roll too.
  }
  const Vec3 degrees = radians * kRadToDeg;
  return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  if (IsZero(forward)) return kIdentity;
  forward = glm::normalize(forward);
  const Vec3 right = Normalized(Cross(up, forward));
  // `forward` runs along `up`, so no sideways axis can be derived from them.
  if (IsZero(right)) return FromToRotation(kForward, forward);
  return Normalized(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  if (IsZero(from) || IsZero(to)) return kIdentity;
  from = glm::normalize(from);
  to = glm::normalize(to);
  const float cosine = Dot(from, to);
  // This is the half-angle form before scaling: at 90 degrees w and the axis part are both 1, and
  // normalizing gives 0.707 each. Near 180 degrees all parts approach zero, hence the separate
  // case.
  if (cosine > -0.999999f) return Normalized(Quat(1 + cosine, Cross(from, to)));
  // Opposite directions: turn about the most upright axis, so that a level direction stays level.
  return AngleAxis(180, ProjectOnPlane(std::abs(from.y) < 0.99f ? kUp : kRight, from));
}

float Angle(Quat a, Quat b) {
  const Quat turn = Inverse(a) * b;
  return 2 * std::atan2(Length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)) * kRadToDeg;
}

Quat Lerp(Quat a, Quat b, float t) {
  t = Clamp01(t);
  // q and -q are the same rotation, so a negative dot flips b's share to avoid the long way round.
  return Normalized(a * (1 - t) + b * (glm::dot(a, b) < 0 ? -t : t));
}

Quat SlerpUnclamped(Quat a, Quat b, float t) { return Normalized(glm::slerp(a, b, t)); }

Quat Slerp(Quat a, Quat b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = Angle(from, to);
  return angle <= maxDegrees || angle == 0 ? to : SlerpUnclamped(from, to, maxDegrees / angle);
}

}  // namespace engine
