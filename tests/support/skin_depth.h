#pragma once

#include <algorithm>
#include <functional>

#include "engine/render/skinned_mesh_renderer.h"

// How deep a body's skin, as it is drawn now, goes into a solid, at its deepest vertex: `depthAt` says how
// deep a point in the world is, 0 or less outside. For tests that link the renderer.
inline float SkinDepth(const engine::SceneObject& body, const std::function<float(engine::Vec3)>& depthAt) {
  using namespace engine;
  float deepest = 0;
  Mesh posed;
  for (const Ref<SkinnedMeshRenderer>& skin : body.GetAllInChildren<SkinnedMeshRenderer>()) {
    if (!skin->enabled() || !skin->Bake(posed)) continue;
    for (const Vec3 vertex : posed.positions)
      deepest = std::max(deepest, depthAt(TransformPoint(skin->matrix(), vertex)));
  }
  return deepest;
}

// The same for the box from `low` to `high`.
inline float SkinDepthIn(const engine::SceneObject& body, engine::Vec3 low, engine::Vec3 high) {
  return SkinDepth(body, [&](engine::Vec3 at) {
    const engine::Vec3 in = Min(at - low, high - at);
    return std::min({in.x, in.y, in.z});
  });
}
