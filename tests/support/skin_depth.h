#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/render/skinned_mesh_renderer.h"

using BoneFilter = std::function<bool(const engine::SceneObject& bone)>;

// Calls `visit` with each vertex of a body's skin as it is drawn now, in the world. With `counts`, only the
// vertices that the bones it lets through move most. Asked once a bone, not once a vertex: the tests that
// measure every frame spend most of their time here.
template <typename Visit>
void ForEachSkinPoint(const engine::SceneObject& body, const BoneFilter& counts, Visit&& visit) {
  using namespace engine;
  std::vector<Mat4> matrices;
  std::vector<signed char> counted;  // -1 not asked yet
  for (const Ref<SkinnedMeshRenderer>& renderer : body.GetAllInChildren<SkinnedMeshRenderer>()) {
    const MeshPtr mesh = renderer->enabled() ? renderer->MeshFor({}) : nullptr;
    if (!mesh) continue;
    renderer->GetBoneMatrices(matrices);
    counted.assign(renderer->bones.size(), -1);
    const auto countsBone = [&](int bone) {
      if (counted[bone] < 0) counted[bone] = counts(*renderer->bones[bone]) ? 1 : 0;
      return counted[bone] == 1;
    };
    for (size_t i = 0; i < mesh->positions.size(); ++i) {
      if (i >= mesh->skin.size()) {  // A vertex without weights goes with the figure.
        if (!counts) visit(TransformPoint(renderer->matrix(), mesh->positions[i]));
        continue;
      }
      const SkinWeights& skin = mesh->skin[i];
      int most = 0;
      for (int j = 1; j < 4; ++j) most = skin.weights[j] > skin.weights[most] ? j : most;
      if (counts && !countsBone(skin.bones[most])) continue;
      Vec3 point = kZero;
      for (int j = 0; j < 4; ++j) {
        if (skin.weights[j] != 0)
          point += TransformPoint(matrices[skin.bones[j]], mesh->positions[i]) * skin.weights[j];
      }
      visit(point);
    }
  }
}

// How deep a body's skin, as it is drawn now, goes into a solid, at its deepest vertex: `depthAt` says how
// deep a point in the world is, 0 or less outside. With `counts`, only the vertices that the bones it lets
// through move most. For tests that link the renderer.
inline float SkinDepth(const engine::SceneObject& body, const std::function<float(engine::Vec3)>& depthAt,
                       const BoneFilter& counts = {}) {
  float deepest = 0;
  ForEachSkinPoint(body, counts, [&](engine::Vec3 point) { deepest = std::max(deepest, depthAt(point)); });
  return deepest;
}

inline float DepthInBox(engine::Vec3 at, engine::Vec3 low, engine::Vec3 high) {
  const engine::Vec3 in = Min(at - low, high - at);
  return std::min({in.x, in.y, in.z});
}

// The same for the box from `low` to `high`.
inline float SkinDepthIn(const engine::SceneObject& body, engine::Vec3 low, engine::Vec3 high,
                         const BoneFilter& counts = {}) {
  float deepest = 0;
  ForEachSkinPoint(body, counts,
                   [&](engine::Vec3 point) { deepest = std::max(deepest, DepthInBox(point, low, high)); });
  return deepest;
}

// The same for each of several boxes, each a low and a high corner, from one pass over the skin.
inline std::vector<float> SkinDepthsIn(const engine::SceneObject& body,
                                       const std::vector<std::pair<engine::Vec3, engine::Vec3>>& boxes) {
  std::vector<float> deepest(boxes.size());
  ForEachSkinPoint(body, {}, [&](engine::Vec3 point) {
    for (size_t i = 0; i < boxes.size(); ++i)
      deepest[i] = std::max(deepest[i], DepthInBox(point, boxes[i].first, boxes[i].second));
  });
  return deepest;
}
