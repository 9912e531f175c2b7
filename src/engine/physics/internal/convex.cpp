/*
 * Measures gaps, overlaps and sweeps between convex shapes, each a set of core points grown by a
 * radius. Separate finds the nearest points of two cores; SeparateDeep turns to Bullet's
 * penetration solver when the cores themselves meet, and Sweep calls Separate again and again to
 * move a shape up to another. Normals point from the second shape towards the first. Probe builds
 * the points for the simple query shapes.
 */
#include "engine/physics/internal/convex.h"

#include <BulletCollision/CollisionShapes/btConvexPointCloudShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>
#include <vector>

namespace engine {
namespace {

constexpr int kMaxIterations = 48;
constexpr double kFlatness = 1e-3;  // Points this near a plane lie in it.

using Polygon = std::vector<btVector3>;

// The face, edge or corner of a shape that lies farthest along `normal`, in order round its middle.
Polygon Feature(const Convex& shape, const btVector3& normal) {
  const double top = shape.Farthest(normal).dot(normal);
  Polygon feature;
  btVector3 middle(0, 0, 0), u, v;
  for (const btVector3& point : shape.points) {
    // Takes in every point within kFlatness of the farthest, so a face tilted slightly by rounding
    // still counts as a face and not a corner.
    if (point.dot(normal) < top - kFlatness) continue;
    middle += feature.emplace_back(point + normal * shape.radius);
  }
  middle /= feature.size();
  btPlaneSpace1(normal, u, v);
  // Clip walks from each point to the next, so the points must go round the outline; sorting by
  // angle about the middle gives that order.
  std::ranges::sort(feature, {},
                    [&](const btVector3& p) { return std::atan2((p - middle).dot(u), (p - middle).dot(v)); });
  return feature;
}

// Keeps the part where Dot(point, normal) is at most `limit`.
Polygon Clip(const Polygon& polygon, const btVector3& normal, double limit) {
  Polygon kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const btVector3 &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
    const double fromOver = from.dot(normal) - limit, toOver = to.dot(normal) - limit;
    if (fromOver <= 0) kept.push_back(from);
    // An edge that crosses the limit adds the crossing point. With 1 under at one end and 3 over
    // at the other, the fraction is -1 / (-1 - 3) = 0.25.
    if ((fromOver <= 0) != (toOver <= 0)) kept.push_back(from.lerp(to, fromOver / (fromOver - toOver)));
  }
  return kept;
}

btConvexPointCloudShape AsCloud(const Convex& shape) {
  // The cloud borrows the points instead of copying them, so the shape's points must outlive it.
  btConvexPointCloudShape cloud(const_cast<btVector3*>(shape.points.data()), shape.points.size(), {1, 1, 1},
                                false);
  // The margin stands in for the radius and is at least kFlatness, which slightly fattens a shape
  // with no radius.
  cloud.setMargin(std::max(shape.radius, kFlatness));
  return cloud;
}

}  // namespace

const btVector3& Convex::Farthest(const btVector3& direction) const {
  // There must be at least one point. Of equally far ones the first wins.
  const btVector3* best = &points[0];
  double reach = best->dot(direction);
  for (const btVector3& point : points.subspan(1)) {
    if (const double along = point.dot(direction); along > reach) reach = along, best = &point;
  }
  return *best;
}

btDbvtVolume Convex::Volume(double margin) const {
  btDbvtVolume volume = btDbvtVolume::FromPoints(points.data(), points.size());
  volume.Expand(btVector3(1, 1, 1) * (radius + margin));
  return volume;
}

std::array<btVector3, 8> BoxCorners(const btTransform& frame, const btVector3& halfExtents) {
  std::array<btVector3, 8> corners;
  for (int i = 0; i < 8; ++i)
    corners[i] = frame(halfExtents * btVector3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1));
  return corners;
}

Probe Probe::Sphere(Vec3 center, float radius) {
  Probe probe = Capsule(center, center, radius);
  probe.count_ = 1;
  return probe;
}

Probe Probe::Capsule(Vec3 a, Vec3 b, float radius) {
  Probe probe;
  // Fills the unused places too, because isValid reads the first two points whatever the shape.
  probe.points_.fill(ToBullet(a));
  probe.points_[1] = ToBullet(b);
  probe.count_ = 2;
  probe.radius_ = std::abs(radius);
  return probe;
}

Probe Probe::Box(Vec3 center, Vec3 halfExtents, Quat rotation) {
  Probe probe;
  probe.frame_ = ToBullet(Pose{center, rotation});
  probe.halfExtents_ = ToBullet(Abs(halfExtents));
  probe.points_ = BoxCorners(probe.frame_, probe.halfExtents_);
  probe.count_ = 8;
  return probe;
}

bool Probe::isValid() const { return std::isfinite(points_[0].length2() + points_[1].length2() + radius_); }

std::optional<btVector3> Probe::CentralContact(const btVector3& offset, const Convex& other,
                                               const btVector3& normal) const {
  const btVector3 center = frame_.getOrigin() + offset;
  Polygon contact = Feature(other, normal);
  for (int side = 0; side < 6; ++side) {
    const btVector3 outward = frame_.getBasis().getColumn(side / 2) * (side % 2 ? 1 : -1);
    // Cuts the face by the box's six sides in turn; side 3, for example, is the positive one of
    // the second axis. The small allowance keeps an edge flush with a side from being cut away by
    // rounding.
    contact = Clip(contact, outward, center.dot(outward) + halfExtents_[side / 2] + 2 * kTouchingGap);
  }
  if (contact.empty()) return std::nullopt;
  return Separate({{&center, 1}}, {contact}).point;
}

Separation Separate(const Convex& a, const Convex& b, const btVector3& offsetOfA) {
  btVoronoiSimplexSolver simplex;
  simplex.reset();
  btVector3 onA = a.points[0] + offsetOfA, onB = b.points[0], between = onA - onB;
  double squared = between.length2();
  simplex.addVertex(between, onA, onB);
  for (int i = 0; i < kMaxIterations && squared > 1e-16; ++i) {
    const btVector3 p = a.Farthest(-between) + offsetOfA, q = b.Farthest(between);
    // Stops once the farthest points bring the cores no nearer in any way that matters, or repeat
    // a point the simplex already has.
    if (squared - between.dot(p - q) <= 1e-12 * squared || simplex.inSimplex(p - q)) break;
    simplex.addVertex(p - q, p, q);
    // The solver calls a point that lies just off its simplex's face invalid, as happens when the origin is
    // in the plane of a face: a point of the probe resting on a box. That point is still the nearer one.
    btVector3 nearer = between;
    simplex.closest(nearer);
    // Written as a negation so that a result that is not a number ends the loop too.
    if (!(nearer.length2() < squared)) break;
    between = nearer;
    squared = nearer.length2();
    simplex.compute_points(onA, onB);
  }
  // Cores 1 apart with radii 0.4 and 0.3 leave a gap of 0.3; a negative gap is an overlap.
  const double distance = std::sqrt(squared), gap = distance - a.radius - b.radius;
  // Cores that meet give no direction, so `normal` is left unset and the gap tells only of the
  // radii, not the true depth. SeparateDeep exists for that case.
  if (distance < kTouchingGap) return {.gap = gap, .point = onB};
  const btVector3 normal = between / distance;
  return {gap, true, normal, onB + normal * b.radius};
}

Separation SeparateDeep(const Convex& a, const Convex& b) {
  const Separation shallow = Separate(a, b);
  if (shallow.coresApart) return shallow;
  const btConvexPointCloudShape cloudA = AsCloud(a), cloudB = AsCloud(b);
  const btTransform& identity = btTransform::getIdentity();
  btGjkEpaSolver2::sResults result;
  if (!btGjkEpaSolver2::Penetration(&cloudA, identity, &cloudB, identity, {0, 1, 0}, result)) return shallow;
  // Leads from the deepest point of a to the surface of b, so moving a by it parts the two. Its
  // length, negated, becomes the gap.
  const btVector3 push = result.witnesses[1] - result.witnesses[0];
  if (push.fuzzyZero()) return shallow;
  return {-push.length(), true, push.normalized(), result.witnesses[1]};
}

// Each round advances to the plane that separates the two, which the mover cannot touch before.
std::optional<Impact> Sweep(const Convex& mover, const btVector3& direction, double length,
                            const Convex& other) {
  Impact impact{.atStart = true, .normal = -direction};
  for (int i = 0; i < kMaxIterations; ++i) {
    const Separation now = Separate(mover, other, direction * impact.distance);
    // Keeps the last normal that had a direction, or the reverse of the travel if the cores meet
    // from the start.
    if (now.coresApart) impact.normal = now.normal;
    impact.point = now.point;
    if (now.gap < kTouchingGap) break;
    // How much of the gap each unit of travel closes, given a direction of unit length. A gap of
    // 0.2 closing at 0.5 allows an advance of 0.4. Near zero or below, the mover passes by or
    // draws away and never hits.
    const double closing = -now.normal.dot(direction);
    if (closing < 1e-9 || impact.distance + now.gap / closing > length) return std::nullopt;
    impact.distance += now.gap / closing;
    impact.atStart = false;
  }
  // Also reached when the rounds run out, with the distance covered so far, which does not
  // overshoot the contact.
  return impact;
}

}  // namespace engine
