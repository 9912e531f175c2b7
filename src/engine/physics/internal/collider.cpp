/*
 * Works out the shapes of colliders, answers queries about them and keeps the physics system
 * informed of them. OnEnable registers a collider and stores its solid, and OnDisable gives it up;
 * in between, changes of pose or shape are reported through that solid. Queries use the solid's
 * geometry when there is one and otherwise build a temporary one, so they work on a disabled
 * collider too.
 */
#include "engine/physics/collider.h"

#include "engine/physics/internal/physics_system.h"

namespace engine {
namespace {

using Kind = ColliderShape::Kind;

float Largest(Vec3 v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

CollisionMesh Triangulate(const HeightField& field) {
  CollisionMesh mesh;
  const uint32_t row = field.samples;
  for (int z = 0; z < field.samples; ++z) {
    for (int x = 0; x < field.samples; ++x) {
      mesh.positions.push_back(field.Point(x, z));
      // Every sample adds a point, but those of the last row and column start no cell. With 3
      // samples a side there are 9 points and 2 * 2 * 2 = 8 triangles.
      if (x + 1 == field.samples || z + 1 == field.samples) continue;
      const uint32_t at = z * row + x;
      mesh.indices.insert(mesh.indices.end(), {at, at + row, at + row + 1, at, at + row + 1, at + 1});
    }
  }
  return mesh;
}

// Calls `use` with the collider's geometry as it stands now.
template <class Use>
auto WithGeometry(const Collider& collider, const Solid* solid, const Use& use) {
  // Called for its effect alone, before the geometry is read. `use` must not keep a reference to
  // what it gets, because the temporary geometry dies with the call.
  if (solid) Shared<PhysicsSystem>().FreshIndex();
  return solid && solid->geometry ? use(*solid->geometry) : use(Geometry(collider));
}

}  // namespace

Collider& Collider::SetTrigger(bool trigger) {
  Change(isTrigger_, trigger);
  return *this;
}

Ref<RigidBody> Collider::body() const {
  // The nearest enabled body wins, beginning with the collider's own object; a disabled one is
  // passed over in favour of one higher up.
  for (const SceneObject* at = &object(); at; at = at->parent().get()) {
    const Ref<RigidBody> body = at->Get<RigidBody>();
    if (body && body->enabled()) return body;
  }
  return nullptr;
}

Bounds Collider::bounds() const {
  return WithGeometry(*this, *solid_, [](const Geometry& geometry) {
    return Bounds::Between(FromBullet(geometry.volume().Mins()), FromBullet(geometry.volume().Maxs()));
  });
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
  return WithGeometry(*this, *solid_, [&](const Geometry& geometry) {
    const btVector3 from = ToBullet(point);
    // The distance to the middle of the bounds plus their half diagonal reaches every part of the
    // shape, so an answer within reach always exists.
    const double reach = from.distance(geometry.volume().Center()) + geometry.volume().Extents().length();
    const Separation apart = geometry.SeparationFrom({{&from, 1}}, reach);
    return apart.gap < kTouchingGap ? point : FromBullet(apart.point);
  });
}

void Collider::AppendTriangles(CollisionMesh& mesh) const {
  WithGeometry(*this, *solid_, [&](const Geometry& geometry) { geometry.AppendTriangles(mesh); });
}

void Collider::OnEnable() { *solid_ = &Shared<PhysicsSystem>().Add(*this); }

void Collider::OnDisable() {
  // The pointer is cleared before Remove runs, and a second call finds nothing to do.
  if (*solid_) Shared<PhysicsSystem>().Remove(*std::exchange(*solid_, nullptr));
}

void Collider::OnPoseChanged() {
  if (*solid_) Shared<PhysicsSystem>().NoteMoved(**solid_);
}

void Collider::NoteChanged() {
  if (*solid_) (*solid_)->changed = true;
  OnPoseChanged();
}

ColliderShape BoxCollider::Shape() const {
  // Abs keeps the half extents positive under a mirroring scale: a size of 2 scaled by -3 gives 3.
  return {Kind::Box, center() * object().scale(), Abs(size_ * object().scale()) * 0.5f};
}

ColliderShape SphereCollider::Shape() const {
  return {Kind::Round, center() * object().scale(), kZero, radius_ * Largest(object().scale())};
}

ColliderShape CapsuleCollider::Shape() const {
  const Vec3 scale = object().scale();
  // The radius follows the larger scale across the axis. Along y, with scale (2, 3, 1), radius 0.5
  // and height 2, the radius becomes 1 and the half length 0.5 * 2 * 3 - 1 = 2. A capsule too
  // short for its caps becomes a sphere.
  const float radius = radius_ * Largest(scale * (kOne - axis_ * axis_)) / Largest(kOne - axis_ * axis_);
  const float half = std::max(0.5f * height_ * Length(scale * axis_) - radius, 0.0f);
  return {Kind::Round, center() * scale, Normalized(axis_) * half, radius};
}

ColliderShape MeshCollider::Shape() const {
  const Vec3 scale = object().scale();
  if (!mesh_ || mesh_->positions.empty()) return {Kind::Round, center() * scale};
  // Fewer than three indices make no triangle, so the bare points are taken as a hull.
  const bool hull = form_ == MeshForm::Convex || mesh_->indices.size() < 3;
  return {.kind = hull ? Kind::Hull : Kind::Triangles,
          .center = center() * scale,
          .mesh = mesh_,
          .meshScale = scale};
}

TerrainCollider::TerrainCollider(const HeightField& field) : MeshCollider(Triangulate(field)) {}

}  // namespace engine
