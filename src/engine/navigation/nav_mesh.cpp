/*
 * Finds points, routes and corners on one Detour mesh, and picks the nearest point among several
 * surfaces. Nearest supplies the polygons that FindRoute searches between, and Corners turns the
 * resulting chain into points to walk through. The searches on a mesh share one query object and
 * one filter, both of which they modify, so they must not run at the same time.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/physics/collider.h"
#include "engine/physics/queries.h"

namespace engine {
namespace {

constexpr int kSearchNodes = 4096;
constexpr float kFarthestSnap = 1000;

}  // namespace

NavMesh::NavMesh(unsigned char* data, int size, std::vector<Ref<NavMeshLink>> links,
                 const BakeSettings& settings)
    : links_(std::move(links)), settings_(settings) {
  // The flag hands `data` to the mesh, which frees it with Detour's allocator. The query keeps a
  // pointer to `mesh_`, so the mesh is set up first.
  mesh_.init(data, size, DT_TILE_FREE_DATA);
  query_.init(&mesh_, kSearchNodes);
}

// The returned reference is to the shared filter, so a later call with other areas changes it for
// earlier holders too.
const dtQueryFilter& NavMesh::Filter(AreaMask areas) {
  filter_.setIncludeFlags(areas);
  return filter_;
}

Vec3 NavMesh::OnGround(Vec3 point) const {
  const float step = settings_.stepHeight;
  const Hit hit = Physics::Raycast(point + kUp * step, kDown, 2 * step, settings_.layers);
  // A trigger or a collider with a body is not ground, so hitting one leaves the point as it was.
  return hit && !hit.collider->isTrigger() && !hit.collider->body() ? WithY(point, hit.point.y) : point;
}

MeshPoint NavMesh::Nearest(Vec3 point, float distance, AreaMask areas) {
  // Written this way round, the test also rejects a NaN distance.
  if (!IsFinite(point) || !(distance > 0)) return {};
  // Most points lie on or near the mesh, where a small box settles it.
  for (float reach = std::min(1.0f, distance);; reach = std::min(reach * 4, distance)) {
    // The box contains everything within `reach`, and the step height leaves room for the shift by
    // OnGround. A hit in a corner of the box may be farther than `reach`; it is refused and the
    // box grows. With a distance of 10 the reaches are 1, 4 and 10.
    const Vec3 extents(reach + settings_.stepHeight);
    MeshPoint found;
    query_.findNearestPoly(&point.x, &extents.x, &Filter(areas), &found.polygon, &found.position.x);
    if (found) found.position = OnGround(found.position);
    if (found && Distance(found.position, point) <= reach) return found;
    if (reach >= std::min(distance, kFarthestSnap)) return {};
  }
}

Route NavMesh::FindRoute(const MeshPoint& from, Vec3 to, AreaMask areas) {
  const MeshPoint goal = Nearest(to, kFarthestSnap, areas);
  if (!goal) return {};
  // The costs are copied before each route search, so changes to them affect the next route.
  for (int area = 0; area < kAreaCount; ++area) filter_.setAreaCost(area, Navigation::AreaCost(area));
  dtPolyRef polygons[kLongestRoute];
  int count = 0;
  query_.findPath(from.polygon, goal.polygon, &from.position.x, &goal.position.x, &Filter(areas), polygons,
                  &count, kLongestRoute);
  // A search that fails may stop on a link, which is no place to stand.
  while (count > 0 && mesh_.getOffMeshConnectionByRef(polygons[count - 1])) --count;
  if (count == 0) return {};

  Route route{{polygons, polygons + count}, goal.position};
  const bool reached = route.polygons.back() == goal.polygon;
  // The route stops short, so its end becomes the point of its last polygon closest to the goal.
  if (!reached) query_.closestPointOnPoly(route.polygons.back(), &goal.position.x, &route.end.x, nullptr);
  // The goal may have been snapped far from `to`, so reaching its polygon is not enough. With a
  // radius of 0.5 and cells of 0.2, it may lie up to 0.9 away horizontally.
  route.complete =
      reached && Length(Flat(to - goal.position)) <= settings_.agentRadius + 2 * settings_.cellSize;
  return route;
}

std::vector<Vec3> NavMesh::Corners(Vec3 from, Vec3 to, std::span<const dtPolyRef> polygons) {
  float points[3 * kLongestRoute];
  int count = 0;
  query_.findStraightPath(&from.x, &to.x, polygons.data(), polygons.size(), points, nullptr, nullptr, &count,
                          kLongestRoute);
  std::vector<Vec3> corners;
  for (int i = 0; i < count; ++i)
    corners.push_back(OnGround({points[3 * i], points[3 * i + 1], points[3 * i + 2]}));
  return corners;
}

Ref<NavMeshLink> NavMesh::LinkAt(dtPolyRef polygon) const {
  const dtOffMeshConnection* connection = mesh_.getOffMeshConnectionByRef(polygon);
  return connection ? links_[connection->userId] : nullptr;
}

std::pair<std::shared_ptr<NavMesh>, MeshPoint> Surfaces::Nearest(Vec3 point, float distance, AreaMask areas) {
  std::pair<std::shared_ptr<NavMesh>, MeshPoint> best;
  for (const Ref<NavMeshSurface>& surface : enabled) {
    const MeshPoint found = surface->mesh() ? surface->mesh()->Nearest(point, distance, areas) : MeshPoint{};
    if (!found) continue;
    best = {surface->mesh(), found};
    // Later surfaces must now be at least as near. An exact hit makes this 0, and further searches
    // then find nothing.
    distance = Distance(found.position, point);
  }
  return best;
}

}  // namespace engine
