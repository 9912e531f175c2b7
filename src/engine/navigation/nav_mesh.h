#pragma once

#include <recastnavigation/DetourNavMeshQuery.h>

#include <memory>
#include <span>
#include <vector>

#include "engine/navigation/nav_mesh_link.h"
#include "engine/navigation/nav_mesh_surface.h"

namespace engine {

// A point on one polygon of a mesh.
struct MeshPoint {
  dtPolyRef polygon = 0;
  Vec3 position;

  explicit operator bool() const { return polygon != 0; }
};

struct Route {
  std::vector<dtPolyRef> polygons;
  Vec3 end;
  bool complete = false;
};

// One baked mesh and the searches on it. Private to this folder.
class NavMesh {
 public:
  static constexpr int kLongestRoute = 512;  // Polygons.

  static std::shared_ptr<NavMesh> Bake(const BakeSettings& settings);

  // Takes over `data`, a Detour tile whose connections carry indices into `links`.
  NavMesh(unsigned char* data, int size, std::vector<Ref<NavMeshLink>> links, const BakeSettings& settings);

  MeshPoint Nearest(Vec3 point, float distance, AreaMask areas);
  Route FindRoute(const MeshPoint& from, Vec3 to, AreaMask areas);
  std::vector<Vec3> Corners(Vec3 from, Vec3 to, std::span<const dtPolyRef> polygons);
  Ref<NavMeshLink> LinkAt(dtPolyRef polygon) const;
  // The mesh floats up to a cell above the colliders; this puts a point of it on them.
  Vec3 OnGround(Vec3 point) const;

  dtNavMeshQuery& query() { return query_; }
  const dtQueryFilter& Filter(AreaMask areas);

 private:
  dtNavMesh mesh_;
  dtNavMeshQuery query_;
  dtQueryFilter filter_;
  std::vector<Ref<NavMeshLink>> links_;
  BakeSettings settings_;
};

struct Surfaces {
  // The nearest point over all enabled surfaces, and the mesh that it lies on.
  std::pair<std::shared_ptr<NavMesh>, MeshPoint> Nearest(Vec3 point, float distance, AreaMask areas);

  std::vector<Ref<NavMeshSurface>> enabled;
};

}  // namespace engine
