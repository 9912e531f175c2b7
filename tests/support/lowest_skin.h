#pragma once

#include <algorithm>

#include "engine/render/skinned_mesh_renderer.h"

// The lowest point of a body's skin as it is drawn now, in the world. For tests that link the renderer.
inline float LowestSkin(const engine::SceneObject& body) {
  using namespace engine;
  float lowest = kInfinity;
  std::vector<Mat4> matrices;
  for (const Ref<SkinnedMeshRenderer>& renderer : body.GetAllInChildren<SkinnedMeshRenderer>()) {
    const MeshPtr mesh = renderer->enabled() ? renderer->MeshFor({}) : nullptr;
    if (!mesh) continue;
    renderer->GetBoneMatrices(matrices);
    for (size_t i = 0; i < std::min(mesh->positions.size(), mesh->skin.size()); ++i) {
      Vec3 point = kZero;
      for (int j = 0; j < 4; ++j)
        point +=
            TransformPoint(matrices[mesh->skin[i].bones[j]], mesh->positions[i]) * mesh->skin[i].weights[j];
      lowest = std::min(lowest, point.y);
    }
  }
  return lowest;
}
