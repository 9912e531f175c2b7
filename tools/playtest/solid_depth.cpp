/*
 * Measures how far points lie inside static colliders and reports the deepest. Of gathers the
 * solids near a box and passes each point within a solid's bounds to DepthIn, which picks a method
 * by the kind of shape. Hulls and triangle surfaces use world-space faces that SurfaceOf builds on
 * first use and keeps, so a solid must not move during the object's life.
 */
#include "playtest/solid_depth.h"

#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"

namespace playtest {
namespace {

using Kind = ColliderShape::Kind;

constexpr float kCell = 1;           // Plan size of the cells that sort a surface's faces, metres.
constexpr float kUpwardFace = 0.1f;  // Least upward part of a face's normal that ground may have.
constexpr float kReachBelow = 2;     // Below ground deeper than this a point is not in it but under it.

// Floor, not a plain cast, which would round -0.5 and 0.5 alike to cell 0.
std::pair<int, int> CellOf(Vec3 point) {
  return {static_cast<int>(std::floor(point.x / kCell)), static_cast<int>(std::floor(point.z / kCell))};
}

bool IsStaticSolid(const Collider& collider) {
  return !collider.isTrigger() && collider.sweepGap() < 0 && !collider.body();
}

float DepthInBox(const ColliderShape& shape, Vec3 local) {
  const Vec3 margin = shape.extents - Abs(local - shape.center);
  return std::min({margin.x, margin.y, margin.z});
}

// Measures from the nearest point of the segment between the two end centres. A sphere's segment
// has no length, hence the test before dividing.
float DepthInRound(const ColliderShape& shape, Vec3 local) {
  const Vec3 a = shape.center - shape.extents, along = shape.extents * 2.0f;
  const float lengthSquared = Dot(along, along);
  const float t = lengthSquared > 0 ? Clamp(Dot(local - a, along) / lengthSquared, 0.0f, 1.0f) : 0;
  return shape.radius - Distance(local, a + along * t);
}

// Within the plan of face `f`, whose normal has an upward part.
bool AboveOrBelow(const auto& f, Vec3 p) {
  // The sign tells on which side of an edge the point lies in plan. Three equal signs mean inside,
  // whichever way the face winds; zero counts, so a point on a shared edge belongs to both faces.
  const auto side = [&](Vec3 u, Vec3 v) { return (v.x - u.x) * (p.z - u.z) - (v.z - u.z) * (p.x - u.x); };
  const float ab = side(f.a, f.b), bc = side(f.b, f.c), ca = side(f.c, f.a);
  return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
}

}  // namespace

SolidDepth::Deepest SolidDepth::Of(std::span<const Vec3> points, const Bounds& around) {
  Deepest deepest;
  for (const Ref<Collider>& solid : Physics::AllInBox(around.center, around.extents, kIdentity, kAllLayers)) {
    if (!IsStaticSolid(*solid)) continue;
    const Bounds reach = solid->bounds();
    const Vec3 low = reach.min(), high = reach.max();
    for (size_t i = 0; i < points.size(); ++i) {
      const Vec3 p = points[i];
      if (p.x < low.x || p.y < low.y || p.z < low.z || p.x > high.x || p.y > high.y || p.z > high.z) continue;
      const float depth = DepthIn(solid, points[i]);
      // Depth starts at 0, so points outside never win, and the first of equally deep points is
      // kept.
      if (depth > deepest.depth) deepest = {depth, static_cast<int>(i), solid};
    }
  }
  return deepest;
}

float SolidDepth::DepthIn(const Ref<Collider>& solid, Vec3 point) {
  const ColliderShape shape = solid->Shape();
  const SceneObject& object = solid->object();
  const Vec3 local = object.InverseTransformDirection(point - object.position());
  if (shape.kind == Kind::Box) return DepthInBox(shape, local);
  if (shape.kind == Kind::Round) return DepthInRound(shape, local);

  const Surface& surface = SurfaceOf(solid);
  if (shape.kind == Kind::Hull) {
    float depth = kInfinity;
    // A hull's inside is behind all its faces, so the smallest distance counts; being in front of
    // one face makes it negative.
    for (const Face& face : surface.faces) depth = std::min(depth, -Dot(point - face.a, face.normal));
    return depth;
  }
  const auto cell = surface.cells.find(CellOf(point));
  if (cell == surface.cells.end()) return 0;
  float depth = 0;
  for (const int index : cell->second) {
    const Face& face = surface.faces[index];
    if (face.normal.y < kUpwardFace || !AboveOrBelow(face, point)) continue;
    const float below = -Dot(point - face.a, face.normal);
    // The reach separates storeys: a point 0.3 under a floor and 2.5 under the roof is 0.3 deep.
    if (below < kReachBelow) depth = std::max(depth, below);
  }
  return depth;
}

const SolidDepth::Surface& SolidDepth::SurfaceOf(const Ref<Collider>& solid) {
  const auto known = surfaces_.find(solid.id());
  if (known != surfaces_.end()) return known->second;
  // References to map entries survive later insertions, so the returned surface stays valid.
  Surface& surface = surfaces_[solid.id()];
  CollisionMesh mesh;
  solid->AppendTriangles(mesh);
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const Vec3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
               c = mesh.positions[mesh.indices[i + 2]];
    const Vec3 normal = Normalized(Cross(b - a, c - a));
    // A triangle without area has no direction to measure along.
    if (Dot(normal, normal) == 0) continue;
    const int index = static_cast<int>(surface.faces.size());
    surface.faces.push_back({a, b, c, normal});
    // Lists the face in each cell of its bounding rectangle: x from 0.2 to 2.5 and z from 0.1 to
    // 0.9 give three cells. Some may miss the face itself, which AboveOrBelow sorts out.
    const auto [x0, z0] = CellOf(Min(a, Min(b, c)));
    const auto [x1, z1] = CellOf(Max(a, Max(b, c)));
    for (int x = x0; x <= x1; ++x)
      for (int z = z0; z <= z1; ++z) surface.cells[{x, z}].push_back(index);
  }
  return surface;
}

}  // namespace playtest
