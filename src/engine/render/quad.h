#pragma once

#include "engine/render/mesh.h"

namespace engine {

// Adds a rectangle that shows a whole texture. `right` and `up` reach from its centre to its edges.
inline void AddQuad(Mesh& mesh, Vec3 centre, Vec3 right, Vec3 up, Color color) {
  const auto first = static_cast<uint32_t>(mesh.positions.size());
  for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    mesh.positions.push_back(centre + right * (uv.x * 2 - 1) + up * (uv.y * 2 - 1));
    mesh.uvs.push_back(uv);
    mesh.colors.push_back(color);
  }
  for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + corner);
}

// For meshes that are built again for every picture.
inline Mesh& Emptied(std::shared_ptr<Mesh>& mesh) {
  if (!mesh) mesh = std::make_shared<Mesh>();
  mesh->Clear();
  return *mesh;
}

}  // namespace engine
