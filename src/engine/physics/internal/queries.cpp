/*
 * Answers casts and overlap tests against the scene's solids. Each query builds a Probe and runs
 * it against the freshened index, so changes noted earlier count at once. Casts find candidates
 * along the way, sweep the probe against their pieces and keep the nearest hit or the whole list.
 * Overlap tests measure the gap to each candidate instead.
 */
#include "engine/physics/queries.h"

#include <algorithm>

#include "engine/physics/internal/physics_system.h"

namespace engine::Physics {
namespace {

constexpr double kFarthest = 1e5;  // Stands in for an endless cast.

Hit HitOn(const Solid& solid, const Impact& impact) {
  return {FromBullet(impact.point), FromBullet(impact.normal), static_cast<float>(impact.distance),
          solid.collider,           solid.collider->object(),  true};
}

// One shape on its way through the world.
class Cast {
 public:
  Cast(const Probe& probe, Vec3 direction, float length)
      : probe_(probe), direction_(ToBullet(direction)), length_(std::min<double>(length, kFarthest)) {
    // Checked before normalizing, since a zero direction has no unit vector. An invalid cast
    // visits nothing and so finds nothing.
    valid_ = probe.isValid() && length > 0 && IsFinite(direction) && !IsZero(direction);
    if (valid_) direction_.normalize();
  }

  // Solids touched from the start are passed over. The cast gets shorter with the hits it finds,
  // so one Cast should serve one call.
  Hit First(LayerMask layers) {
    const Solid* nearest = nullptr;
    Impact best;
    Visit(layers, [&](const Solid& solid) {
      const std::optional<Impact> impact = Against(solid);
      if (!impact || impact->atStart || (nearest && !Precedes(*impact, best))) return;
      nearest = &solid;
      best = *impact;
      // The small addition keeps ties in reach: after a hit at 4 the cast ends at 4.00001, so a
      // face at 4.000005 still gets to compete. The minimum keeps a tie that lies slightly farther
      // from lengthening the cast.
      length_ = std::min(length_, best.distance + kTouchingGap);
    });
    return nearest ? HitOn(*nearest, best) : Hit{};
  }

  std::vector<Hit> All(LayerMask layers) {
    std::vector<Hit> hits;
    Visit(layers, [&](const Solid& solid) {
      std::optional<Impact> impact = Against(solid);
      if (!impact) return;
      // A shape that already touches has no point of first contact, so the collider's point
      // closest to the probe's middle stands in.
      if (impact->atStart) impact->point = ToBullet(solid.collider->ClosestPoint(FromBullet(origin())));
      hits.push_back(HitOn(solid, *impact));
    });
    // Hits at equal distances keep the order in which they were visited.
    std::ranges::stable_sort(hits, {}, &Hit::distance);
    return hits;
  }

 private:
  btVector3 origin() const { return probe_.convex().Volume().Center(); }

  void Visit(LayerMask layers, const SolidIndex::Visitor& visit) const {
    if (!valid_) return;
    // The box is grown by the touching gap, so that solids the probe just touches are not missed.
    Shared<PhysicsSystem>().FreshIndex().VisitAlong(probe_.convex().Volume(kTouchingGap), direction_, length_,
                                                    layers, visit);
  }

  // Between faces met at once, such as two tiles of a floor, the contact nearer the shape's middle wins.
  bool Precedes(const Impact& a, const Impact& b) const {
    // A touch at the start beats any later contact. Otherwise distances of 2 and 2.000004 count as
    // equal, and the contact point decides.
    if (a.atStart != b.atStart) return a.atStart;
    if (std::abs(a.distance - b.distance) > kTouchingGap) return a.distance < b.distance;
    const btVector3 middle = origin() + direction_ * a.distance;
    return a.point.distance2(middle) < b.point.distance2(middle);
  }

  // A surface gives one impact for all its triangles. If the probe touches one of them at the
  // start, that impact wins, and First then passes over the whole surface.
  std::optional<Impact> Against(const Solid& solid) const {
    if (!solid.geometry->isSurface()) return AgainstPiece(solid.geometry->convex());
    std::optional<Impact> best;
    solid.geometry->VisitPieces(probe_.convex().Volume(), direction_ * length_, [&](const Convex& triangle) {
      const std::optional<Impact> impact = AgainstTriangle(triangle);
      if (impact && (!best || Precedes(*impact, *best))) best = impact;
    });
    return best;
  }

  std::optional<Impact> AgainstTriangle(const Convex& triangle) const {
    const auto& corner = triangle.points;
    const btVector3 front = (corner[1] - corner[0]).cross(corner[2] - corner[0]);
    std::optional<Impact> impact = AgainstPiece(triangle);
    if (!impact || impact->atStart) return impact;
    // Triangles stop a cast from their front alone. A floor facing up gives -1 for a cast straight
    // down, which hits, and 1 for one straight up, which goes through. Edge-on travel gives 0 and
    // goes through too. A touch at the start was returned above and counts from either side.
    if (front.dot(direction_) >= 0) return std::nullopt;
    // A ray reports the normal of the face itself, not the one the sweep found.
    if (probe_.isRay()) impact->normal = front.normalized();
    return impact;
  }

  std::optional<Impact> AgainstPiece(const Convex& piece) const {
    std::optional<Impact> impact = Sweep(probe_.convex(), direction_, length_, piece);
    if (!impact || impact->atStart) return impact;
    const btVector3 travel = direction_ * impact->distance;
    // The point is put exactly on the ray rather than taken from the sweep.
    if (probe_.isRay()) impact->point = origin() + travel;
    if (probe_.isBox())
      impact->point = probe_.CentralContact(travel, piece, impact->normal).value_or(impact->point);
    return impact;
  }

  // Refers to the caller's probe. The queries below pass a temporary, which lives until the end of
  // the full expression, so a Cast built that way must not be stored.
  const Probe& probe_;
  btVector3 direction_;
  double length_;
  bool valid_;
};

std::vector<const Solid*> Overlapping(const Probe& probe, LayerMask layers, size_t most = SIZE_MAX) {
  std::vector<const Solid*> found;
  if (!probe.isValid()) return found;
  Shared<PhysicsSystem>().FreshIndex().Visit(probe.convex().Volume(), layers, [&](const Solid& solid) {
    // Shapes that just touch count as overlapping. Once enough are found, the size test comes
    // first and spares the costlier measurement.
    if (found.size() < most && solid.geometry->SeparationFrom(probe.convex(), 0).gap < kTouchingGap)
      found.push_back(&solid);
  });
  return found;
}

bool Any(const Probe& probe, LayerMask layers) { return !Overlapping(probe, layers, 1).empty(); }

std::vector<Ref<Collider>> All(const Probe& probe, LayerMask layers) {
  std::vector<const Solid*> solids = Overlapping(probe, layers);
  // The index visits solids in an order of its own; serials rise as colliders are added, which
  // gives callers a steady order.
  std::ranges::sort(solids, {}, &Solid::serial);
  std::vector<Ref<Collider>> colliders;
  for (const Solid* solid : solids) colliders.push_back(solid->collider);
  return colliders;
}

}  // namespace

Hit Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers) {
  // A ray is a sphere without a radius.
  return SphereCast(origin, 0, direction, length, layers);
}

Hit Linecast(Vec3 from, Vec3 to, LayerMask layers) {
  // The direction need not be of unit length, as Cast normalizes it. Equal ends give a length of
  // zero and thus no hit.
  return Raycast(from, to - from, Distance(from, to), layers);
}

Hit SphereCast(Vec3 origin, float radius, Vec3 direction, float length, LayerMask layers) {
  return Cast(Probe::Sphere(origin, radius), direction, length).First(layers);
}

Hit BoxCast(Vec3 center, Vec3 halfExtents, Quat rotation, Vec3 direction, float length, LayerMask layers) {
  return Cast(Probe::Box(center, halfExtents, rotation), direction, length).First(layers);
}

Hit CapsuleCast(Vec3 a, Vec3 b, float radius, Vec3 direction, float length, LayerMask layers) {
  return Cast(Probe::Capsule(a, b, radius), direction, length).First(layers);
}

std::vector<Hit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float length, LayerMask layers) {
  return Cast(Probe::Sphere(origin, radius), direction, length).All(layers);
}

bool AnyInSphere(Vec3 center, float radius, LayerMask layers) {
  return Any(Probe::Sphere(center, radius), layers);
}

bool AnyInBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask layers) {
  return Any(Probe::Box(center, halfExtents, rotation), layers);
}

bool AnyInCapsule(Vec3 a, Vec3 b, float radius, LayerMask layers) {
  return Any(Probe::Capsule(a, b, radius), layers);
}

std::vector<Ref<Collider>> AllInSphere(Vec3 center, float radius, LayerMask layers) {
  return All(Probe::Sphere(center, radius), layers);
}

std::vector<Ref<Collider>> AllInBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask layers) {
  return All(Probe::Box(center, halfExtents, rotation), layers);
}

void SetLayersCollide(int a, int b, bool collide) {
  // Returns early when nothing changes, because NoteLayersChanged takes the bodies out of the
  // simulation and queues them to be built again.
  if (LayersCollide(a, b) == collide) return;
  PhysicsSystem& physics = Shared<PhysicsSystem>();
  physics.index().SetLayersMeet(a, b, collide);
  physics.dynamics().NoteLayersChanged();
}

bool LayersCollide(int a, int b) { return HasLayer(Shared<PhysicsSystem>().index().layersMeeting(a), b); }

}  // namespace engine::Physics
