#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/math/scalar.h"

// Space is left-handed: +x right, +y up, +z forward. Lengths are metres and angles degrees.
namespace engine {

using Vec2 = glm::vec2;  // All three start as zero.
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

constexpr Vec3 kZero{0, 0, 0};
constexpr Vec3 kOne{1, 1, 1};
constexpr Vec3 kRight{1, 0, 0};
constexpr Vec3 kLeft{-1, 0, 0};
constexpr Vec3 kUp{0, 1, 0};
constexpr Vec3 kDown{0, -1, 0};
constexpr Vec3 kForward{0, 0, 1};
constexpr Vec3 kBack{0, 0, -1};

inline float Dot(Vec2 a, Vec2 b) { return glm::dot(a, b); }
inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
inline float SqrLength(Vec2 v) { return Dot(v, v); }
inline float SqrLength(Vec3 v) { return Dot(v, v); }
inline float Length(Vec2 v) { return std::sqrt(SqrLength(v)); }
inline float Length(Vec3 v) { return std::sqrt(SqrLength(v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }
inline bool IsZero(Vec2 v) { return SqrLength(v) < 1e-10f; }
inline bool IsZero(Vec3 v) { return SqrLength(v) < 1e-10f; }
inline bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A vector too short to have a direction gives zero.
inline Vec2 Normalized(Vec2 v) { return Length(v) > 1e-5f ? v / Length(v) : Vec2{}; }
inline Vec3 Normalized(Vec3 v) { return Length(v) > 1e-5f ? v / Length(v) : kZero; }

inline Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
inline Vec3 WithY(Vec3 v, float y) { return {v.x, y, v.z}; }
inline Vec3 Min(Vec3 a, Vec3 b) { return glm::min(a, b); }
inline Vec3 Max(Vec3 a, Vec3 b) { return glm::max(a, b); }
inline Vec3 Abs(Vec3 v) { return glm::abs(v); }

inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

// Turns about the origin from one to the other, while the length goes evenly.
Vec3 Slerp(Vec3 a, Vec3 b, float t);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);  // Lands exactly on `to`.
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);
Vec3 Project(Vec3 v, Vec3 onto);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);

// 0..180, and 0 when either vector has no length.
float Angle(Vec3 a, Vec3 b);
// Positive when the turn from `a` to `b` is clockwise seen from the tip of `axis`.
float SignedAngle(Vec3 a, Vec3 b, Vec3 axis);

struct Ray {
  Vec3 origin;
  Vec3 direction;

  Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
