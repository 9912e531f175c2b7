#pragma once

#include <algorithm>
#include <functional>

#include "engine/render/skinned_mesh_renderer.h"

// The lowest point of a body's skin as it is drawn now, in the world, of the vertices that the bones that
// `counts` lets through move most. For tests that link the renderer.
inline float LowestSkin(const engine::SceneObject& body,
                        const std::function<bool(const engine::SceneObject& bone)>& counts = {}) {
  using namespace engine;
  float lowest = kInfinity;
  std::vector<Mat4> matrices;
  for (const Ref<SkinnedMeshRenderer>& renderer : body.GetAllInChildren<SkinnedMeshRenderer>()) {
    const MeshPtr mesh = renderer->enabled() ? renderer->MeshFor({}) : nullptr;
    if (!mesh) continue;
    renderer->GetBoneMatrices(matrices);
    for (size_t i = 0; i < std::min(mesh->positions.size(), mesh->skin.size()); ++i) {
      const SkinWeights& skin = mesh->skin[i];
      int most = 0;
      for (int j = 1; j < 4; ++j) most = skin.weights[j] > skin.weights[most] ? j : most;
      if (counts && !counts(*renderer->bones[skin.bones[most]])) continue;
      Vec3 point = kZero;
      for (int j = 0; j < 4; ++j)
        point +=
            TransformPoint(matrices[mesh->skin[i].bones[j]], mesh->positions[i]) * mesh->skin[i].weights[j];
      lowest = std::min(lowest, point.y);
    }
  }
  return lowest;
}
