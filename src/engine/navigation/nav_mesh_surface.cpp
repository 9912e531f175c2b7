/*
 * Bakes a surface's mesh once on demand, keeps it until the next Bake, and lists enabled surfaces
 * in the shared Surfaces.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"

namespace engine {

void NavMeshSurface::Bake() {
  // Set even if the bake fails, so that mesh() doesn't repeat it at each call.
  baked_ = true;
  mesh_ = NavMesh::Bake(*this);
  if (!mesh_) LogFault("The navigation surface \"{}\" has nothing to walk on", object().name);
}

const std::shared_ptr<NavMesh>& NavMeshSurface::mesh() {
  if (!baked_) Bake();
  return mesh_;
}

void NavMeshSurface::OnEnable() { Shared<Surfaces>().enabled.emplace_back(this); }

void NavMeshSurface::OnDisable() { std::erase(Shared<Surfaces>().enabled, this); }

}  // namespace engine
