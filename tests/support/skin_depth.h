#pragma once

#include <algorithm>

#include "engine/render/skinned_mesh_renderer.h"

// How deep a body's skin, as it is drawn now, goes into the box from `low` to `high`, at its deepest vertex.
// For tests that link the renderer.
inline float SkinDepthIn(const engine::SceneObject& body, engine::Vec3 low, engine::Vec3 high) {
  using namespace engine;
  float deepest = 0;
  Mesh posed;
  for (const Ref<SkinnedMeshRenderer>& skin : body.GetAllInChildren<SkinnedMeshRenderer>()) {
    if (!skin->enabled() || !skin->Bake(posed)) continue;
    for (const Vec3 vertex : posed.positions) {
      const Vec3 at = TransformPoint(skin->matrix(), vertex);
      const Vec3 in = Min(at - low, high - at);
      deepest = std::max(deepest, std::min({in.x, in.y, in.z}));
    }
  }
  return deepest;
}
