/*
 * Keeps a box as centre and half size and works out its corners on demand, so growing it rebuilds
 * both fields from the new corners.
 */
#pragma once

#include "engine/math/vector.h"

namespace engine {

// An axis-aligned box. `extents` is half its size.
struct Bounds {
  Vec3 center;
  Vec3 extents;

  static Bounds Between(Vec3 low, Vec3 high) { return {(low + high) * 0.5f, (high - low) * 0.5f}; }

  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }
  Vec3 size() const { return extents * 2.0f; }
  Vec3 ClosestPoint(Vec3 point) const { return Max(min(), Min(point, max())); }
  // Faces count as inside, since clamping leaves a point on them unchanged.
  bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
  // A default box is a point at the origin, so growing one keeps the origin inside.
  void Encapsulate(Vec3 point) { *this = Between(Min(min(), point), Max(max(), point)); }
  void Encapsulate(const Bounds& other) { *this = Between(Min(min(), other.min()), Max(max(), other.max())); }
  bool operator==(const Bounds&) const = default;
};

}  // namespace engine
