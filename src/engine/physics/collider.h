#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/height_field.h"
#include "engine/scene/component.h"

namespace engine {

class RigidBody;
struct Solid;

// Three indices a triangle. Its front, the only side that casts meet, faces Cross(b - a, c - a).
struct CollisionMesh {
  std::vector<Vec3> positions;
  std::vector<uint32_t> indices;
};

// A collider's form along its object's axes, with the object's scale applied.
struct ColliderShape {
  enum class Kind { Box, Round, Hull, Triangles };

  Kind kind = Kind::Box;
  Vec3 center;
  Vec3 extents;      // Box: half its size. Round: from the centre to one end of the inner segment.
  float radius = 0;  // Round only.
  std::shared_ptr<const CollisionMesh> mesh;
  Vec3 meshScale = kOne;
};

// Something that queries find and bodies run into. It belongs to the nearest rigid body at or above its
// object, and stands still without one. Sizes are local and grow with the object's scale.
class Collider : public Component {
 public:
  // Read when the collider is enabled. The values of two touching colliders are multiplied.
  float friction = 0.75f;
  float bounciness = 0;

  // A trigger stops nothing and reports what overlaps it. Queries see it.
  bool isTrigger() const { return isTrigger_; }
  Collider& SetTrigger(bool trigger = true);
  Vec3 center() const { return center_; }
  void SetCenter(Vec3 center) { Change(center_, center); }

  Ref<RigidBody> body() const;
  // These three are in world space and work while disabled too.
  Bounds bounds() const;
  Vec3 ClosestPoint(Vec3 point) const;  // The point itself when it lies inside a convex collider.
  void AppendTriangles(CollisionMesh& mesh) const;

  virtual ColliderShape Shape() const = 0;
  // How far it keeps from what it touches, for a collider that moves by its own sweeps; else negative.
  virtual float sweepGap() const { return -1; }

  void OnEnable() override;
  void OnDisable() override;
  void OnPoseChanged() override;
  void OnParentChanged() override { NoteChanged(); }
  void OnLayerChanged() override { NoteChanged(); }
  void NoteChanged();

 protected:
  explicit Collider(Vec3 center = kZero) : center_(center) {}

  template <class T>
  void Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    NoteChanged();
  }

 private:
  Vec3 center_;
  bool isTrigger_ = false;
  Transient<Solid*> solid_;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 size = kOne, Vec3 center = kZero) : Collider(center), size_(size) {}

  Vec3 size() const { return size_; }
  ColliderShape Shape() const override;

 private:
  Vec3 size_;
};

class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f, Vec3 center = kZero) : Collider(center), radius_(radius) {}

  float radius() const { return radius_; }
  void SetRadius(float radius) { Change(radius_, radius); }
  ColliderShape Shape() const override;

 private:
  float radius_;
};

// `height` runs from tip to tip along `axis`, a local unit vector.
class CapsuleCollider : public Collider {
 public:
  explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = kZero, Vec3 axis = kUp)
      : Collider(center), radius_(radius), height_(height), axis_(axis) {}

  float radius() const { return radius_; }
  void SetRadius(float radius) { Change(radius_, radius); }
  float height() const { return height_; }
  void SetHeight(float height) { Change(height_, height); }
  ColliderShape Shape() const override;

 private:
  float radius_;
  float height_;
  Vec3 axis_;
};

enum class MeshForm {
  Surface,  // The triangles themselves, hollow. Not for a body that physics moves.
  Convex,   // The solid hull of the positions; keep them few. Indices are not needed.
};

class MeshCollider : public Collider {
 public:
  explicit MeshCollider(std::shared_ptr<const CollisionMesh> mesh, MeshForm form = MeshForm::Surface)
      : mesh_(std::move(mesh)), form_(form) {}
  explicit MeshCollider(CollisionMesh mesh, MeshForm form = MeshForm::Surface)
      : MeshCollider(std::make_shared<const CollisionMesh>(std::move(mesh)), form) {}

  ColliderShape Shape() const override;

 private:
  std::shared_ptr<const CollisionMesh> mesh_;
  MeshForm form_;
};

// The field's origin lies at the object's position.
class TerrainCollider : public MeshCollider {
 public:
  explicit TerrainCollider(const HeightField& field);
};

}  // namespace engine
