#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <array>
#include <optional>
#include <span>

#include "engine/physics/internal/conversions.h"

namespace engine {

constexpr double kTouchingGap = 1e-5;

// The hull of some world-space points, its core, grown by a radius. It does not own the points.
struct Convex {
  std::span<const btVector3> points;
  double radius = 0;

  const btVector3& Farthest(const btVector3& direction) const;
  btDbvtVolume Volume(double margin = 0) const;
};

// A point, sphere, capsule or box to search with.
class Probe {
 public:
  static Probe Sphere(Vec3 center, float radius);
  static Probe Capsule(Vec3 a, Vec3 b, float radius);
  static Probe Box(Vec3 center, Vec3 halfExtents, Quat rotation);

  Convex convex() const { return {{points_.data(), count_}, radius_}; }
  bool isValid() const;
  bool isRay() const { return count_ == 1 && radius_ == 0; }
  bool isBox() const { return count_ == 8; }
  // Of where this box, moved by `offset`, touches `other`: the point nearest the box's centre.
  std::optional<btVector3> CentralContact(const btVector3& offset, const Convex& other,
                                          const btVector3& normal) const;

 private:
  std::array<btVector3, 8> points_;
  size_t count_ = 0;
  double radius_ = 0;
  btTransform frame_ = btTransform::getIdentity();  // These two for a box only.
  btVector3 halfExtents_{0, 0, 0};
};

std::array<btVector3, 8> BoxCorners(const btTransform& frame, const btVector3& halfExtents);

// How two convex shapes lie. The normal and the point belong to the second.
struct Separation {
  double gap = 0;           // Negative when they overlap.
  bool coresApart = false;  // Without this the normal is unknown and the gap is no depth.
  btVector3 normal{0, 1, 0};
  btVector3 point{0, 0, 0};
};

Separation Separate(const Convex& a, const Convex& b, const btVector3& offsetOfA = {0, 0, 0});
// The same, with a true depth and normal however deep the overlap.
Separation SeparateDeep(const Convex& a, const Convex& b);

struct Impact {
  double distance = 0;
  bool atStart = false;  // They touched before any movement.
  btVector3 normal{0, 1, 0};
  btVector3 point{0, 0, 0};
};

// Moves `mover` along a unit direction until it touches `other`.
std::optional<Impact> Sweep(const Convex& mover, const btVector3& direction, double length,
                            const Convex& other);

}  // namespace engine
