#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/internal/convex.h"

namespace engine {

// A collider's shape, placed in the world: one convex piece, or a surface whose pieces are triangles.
class Geometry {
 public:
  using PieceVisitor = std::function<void(const Convex&)>;

  explicit Geometry(const Collider& collider);

  void Place(const Pose& objectPose);

  bool isSurface() const { return shape_.kind == ColliderShape::Kind::Triangles; }
  Convex convex() const { return {worldPoints_, shape_.radius}; }  // Not for a surface.
  const btDbvtVolume& volume() const { return volume_; }
  const btTransform& frame() const { return frame_; }  // Where the library's shape stands.
  double innerRadius() const;                          // Half its least thickness.
  btCollisionShape& libraryShape() const { return *library_; }

  // Visits at least the pieces that `volume` meets as it moves by `travel`.
  void VisitPieces(const btDbvtVolume& volume, const btVector3& travel, const PieceVisitor& visit) const;
  // To the nearest piece; the gap is infinite when none lies within `reach`.
  Separation SeparationFrom(const Convex& other, double reach) const;
  void AppendTriangles(CollisionMesh& mesh) const;

 private:
  void BuildRound();
  void BuildHull();
  void BuildSurface();
  void ScaleMeshPoints();

  ColliderShape shape_;
  btTransform offset_;  // Of the frame from the object.
  btTransform frame_;
  btDbvtVolume volume_;
  std::vector<btVector3> localPoints_;
  std::vector<btVector3> worldPoints_;
  std::vector<int> indices_;
  std::unique_ptr<btTriangleIndexVertexArray> triangles_;
  std::unique_ptr<btCollisionShape> library_;
};

}  // namespace engine
