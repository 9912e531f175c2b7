#pragma once

#include <algorithm>
#include <functional>

#include "engine/render/skinned_mesh_renderer.h"

// How deep a body's skin, as it is drawn now, goes into a solid, at its deepest vertex: `depthAt` says how
// deep a point in the world is, 0 or less outside. With `counts`, only the vertices that the bones it lets
// through move most. For tests that link the renderer.
inline float SkinDepth(const engine::SceneObject& body, const std::function<float(engine::Vec3)>& depthAt,
                       const std::function<bool(const engine::SceneObject& bone)>& counts = {}) {
  using namespace engine;
  float deepest = 0;
  std::vector<Mat4> matrices;
  for (const Ref<SkinnedMeshRenderer>& renderer : body.GetAllInChildren<SkinnedMeshRenderer>()) {
    const MeshPtr mesh = renderer->enabled() ? renderer->MeshFor({}) : nullptr;
    if (!mesh) continue;
    renderer->GetBoneMatrices(matrices);
    for (size_t i = 0; i < mesh->positions.size(); ++i) {
      // A vertex without weights goes with the figure.
      Vec3 point = i < mesh->skin.size() ? kZero : TransformPoint(renderer->matrix(), mesh->positions[i]);
      if (i < mesh->skin.size()) {
        const SkinWeights& skin = mesh->skin[i];
        int most = 0;
        for (int j = 1; j < 4; ++j) most = skin.weights[j] > skin.weights[most] ? j : most;
        if (counts && !counts(*renderer->bones[skin.bones[most]])) continue;
        for (int j = 0; j < 4; ++j)
          point += TransformPoint(matrices[skin.bones[j]], mesh->positions[i]) * skin.weights[j];
      } else if (counts) {
        continue;
      }
      deepest = std::max(deepest, depthAt(point));
    }
  }
  return deepest;
}

// The same for the box from `low` to `high`.
inline float SkinDepthIn(const engine::SceneObject& body, engine::Vec3 low, engine::Vec3 high,
                         const std::function<bool(const engine::SceneObject& bone)>& counts = {}) {
  const auto depthAt = [&](engine::Vec3 at) {
    const engine::Vec3 in = Min(at - low, high - at);
    return std::min({in.x, in.y, in.z});
  };
  return SkinDepth(body, depthAt, counts);
}
