/*
 * Turns a collider's shape into a Bullet shape for the simulation and into points or triangles for
 * the engine's own queries. The constructor builds both once, with a mesh's scale worked into its
 * points, and Place then just moves them, so a new scale needs a new Geometry. Queries go through
 * VisitPieces, which hands over a convex shape whole and a surface triangle by triangle. The
 * Bullet surface reads the index and point vectors in place, so these must not change while it
 * exists.
 */
#include "engine/physics/internal/geometry.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <LinearMath/btConvexHullComputer.h>

namespace engine {
namespace {

using Kind = ColliderShape::Kind;

constexpr double kMargin = 0.001;  // The library's default would round every edge by 4 cm.

// Moves triangles from the surface's frame to the world. The corners lie on the stack, so a
// visitor must not keep the piece it is given.
class TriangleRelay : public btTriangleCallback {
 public:
  TriangleRelay(const btTransform& frame, const Geometry::PieceVisitor& visit)
      : frame_(frame), visit_(visit) {}

  void processTriangle(btVector3* local, int, int) override {
    const btVector3 corners[] = {frame_(local[0]), frame_(local[1]), frame_(local[2])};
    visit_({corners});
  }

 private:
  const btTransform& frame_;
  const Geometry::PieceVisitor& visit_;
};

// A rounded shape as a cloud of points on its skin.
std::vector<btVector3> SkinPoints(const Convex& shape) {
  if (shape.radius == 0) return {shape.points.begin(), shape.points.end()};
  std::vector<btVector3> skin;
  // Five pitches by eight yaws make 40 directions, so a sphere yields 40 points and a capsule 80.
  for (int pitch = -90; pitch <= 90; pitch += 45) {
    for (int yaw = 0; yaw < 360; yaw += 45) {
      const btVector3 outward = ToBullet(Euler(pitch, yaw, 0) * kForward);
      for (const btVector3& point : shape.points) skin.push_back(point + outward * shape.radius);
    }
  }
  return skin;
}

// Needs at least one point. Adds to what the mesh already holds, so indices are shifted by the
// number of positions it had.
void AppendHull(const std::vector<btVector3>& points, CollisionMesh& mesh) {
  btConvexHullComputer hull;
  hull.compute(points[0].m_floats, sizeof(btVector3), points.size(), 0, 0);
  const uint32_t base = mesh.positions.size();
  // The hull's own vertices are rounded to a grid.
  for (int i = 0; i < hull.vertices.size(); ++i)
    mesh.positions.push_back(FromBullet(points[hull.original_vertex_index[i]]));
  for (int face = 0; face < hull.faces.size(); ++face) {
    const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[face]];
    const int apex = first->getSourceVertex();
    // Cuts the face into a fan around its first corner: corners 0 1 2 3 give 0 1 2 and 0 2 3, and
    // the edge leading back to 0 ends the loop.
    for (auto* edge = first->getNextEdgeOfFace(); edge->getTargetVertex() != apex;
         edge = edge->getNextEdgeOfFace()) {
      for (int corner : {apex, edge->getSourceVertex(), edge->getTargetVertex()})
        mesh.indices.push_back(base + corner);
    }
  }
}

}  // namespace

Geometry::Geometry(const Collider& collider)
    : shape_(collider.Shape()), offset_(ToBullet(Pose{shape_.center})) {
  if (shape_.kind == Kind::Box) {
    const auto corners = BoxCorners(btTransform::getIdentity(), ToBullet(shape_.extents));
    localPoints_.assign(corners.begin(), corners.end());
    library_ = std::make_unique<btBoxShape>(ToBullet(shape_.extents));
  }
  if (shape_.kind == Kind::Round) BuildRound();
  if (shape_.kind == Kind::Hull) BuildHull();
  if (shape_.kind == Kind::Triangles) BuildSurface();
  // The margin of a Bullet sphere or capsule is its radius, so round shapes are left alone.
  if (shape_.kind != Kind::Round) library_->setMargin(kMargin);
  // Has to come last: it uses the points, the library's shape and the offset, which BuildRound
  // turns.
  Place(collider.object().pose());
}

void Geometry::BuildRound() {
  const double half = Length(shape_.extents);
  localPoints_ = {{0, half, 0}};
  // Without a length there is no axis to turn towards, so this is a sphere.
  if (half == 0) {
    library_ = std::make_unique<btSphereShape>(shape_.radius);
    return;
  }
  localPoints_.emplace_back(0, -half, 0);
  offset_.setRotation(ToBullet(FromToRotation(kUp, shape_.extents)));
  library_ = std::make_unique<btCapsuleShape>(shape_.radius, 2 * half);
}

void Geometry::ScaleMeshPoints() {
  for (const Vec3& position : shape_.mesh->positions)
    localPoints_.push_back(ToBullet(position * shape_.meshScale));
}

void Geometry::BuildHull() {
  ScaleMeshPoints();
  // Takes the address of the first point, so the mesh must not be empty.
  library_ = std::make_unique<btConvexHullShape>(localPoints_[0].m_floats, localPoints_.size());
}

void Geometry::BuildSurface() {
  ScaleMeshPoints();
  indices_.assign(shape_.mesh->indices.begin(), shape_.mesh->indices.end());
  // A mirroring scale such as (-1, 1, 1) turns triangles inside out. Reversing the whole list
  // turns them back: 0 1 2 3 4 5 becomes 5 4 3 2 1 0. Casts rely on this to tell front from back.
  if (shape_.meshScale.x * shape_.meshScale.y * shape_.meshScale.z < 0) std::ranges::reverse(indices_);
  triangles_ = std::make_unique<btTriangleIndexVertexArray>(indices_.size() / 3, indices_.data(),
                                                            3 * sizeof(int), localPoints_.size(),
                                                            localPoints_[0].m_floats, sizeof(btVector3));
  library_ = std::make_unique<btBvhTriangleMeshShape>(triangles_.get(), true);
}

void Geometry::Place(const Pose& objectPose) {
  frame_ = ToBullet(objectPose) * offset_;
  // A surface's points stay local; just its frame and its box follow the object.
  if (isSurface()) {
    library_->getAabb(frame_, volume_.tMins(), volume_.tMaxs());
    return;
  }
  worldPoints_.resize(localPoints_.size());
  std::ranges::transform(localPoints_, worldPoints_.begin(), std::cref(frame_));
  volume_ = convex().Volume();
}

// Measured on the box around the local points: half extents of 1, 0.2 and 3 give 0.2, and a
// capsule gives its radius.
double Geometry::innerRadius() const {
  const btVector3 half = btDbvtVolume::FromPoints(localPoints_.data(), localPoints_.size()).Extents();
  return half[half.minAxis()] + shape_.radius;
}

void Geometry::VisitPieces(const btDbvtVolume& volume, const btVector3& travel,
                           const PieceVisitor& visit) const {
  if (!isSurface()) return visit(convex());
  const btVector3 from = frame_.invXform(volume.Center());
  // The absolute basis yields a local box that encloses the turned one. The margin keeps triangles
  // that barely touch it from being lost to rounding.
  const btVector3 half =
      volume.Extents() * frame_.getBasis().absolute() + btVector3(kMargin, kMargin, kMargin);
  auto& surface = static_cast<btBvhTriangleMeshShape&>(*library_);
  TriangleRelay relay(frame_, visit);
  // Without travel there is no direction to cast along, so a plain box test does it.
  if (travel.fuzzyZero()) return surface.processAllTriangles(&relay, from - half, from + half);
  surface.performConvexcast(&relay, from, frame_.invXform(volume.Center() + travel), -half, half);
}

// The other shape is passed first, so the normal and the point are this geometry's own. The reach
// matters for surfaces alone.
Separation Geometry::SeparationFrom(const Convex& other, double reach) const {
  if (!isSurface()) return Separate(other, convex());
  Separation nearest{.gap = kInfinity};
  VisitPieces(other.Volume(reach), {0, 0, 0}, [&](const Convex& piece) {
    if (const Separation found = Separate(other, piece); found.gap < nearest.gap) nearest = found;
  });
  return nearest;
}

void Geometry::AppendTriangles(CollisionMesh& mesh) const {
  // A round shape comes out as an approximation, the hull of its skin points.
  if (!isSurface()) return AppendHull(SkinPoints(convex()), mesh);
  const uint32_t base = mesh.positions.size();
  for (const btVector3& point : localPoints_) mesh.positions.push_back(FromBullet(frame_(point)));
  for (int index : indices_) mesh.indices.push_back(base + index);
}

}  // namespace engine
