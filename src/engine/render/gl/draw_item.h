#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace engine::gl {

// One draw call's worth of the scene.
struct DrawItem {
  MeshPtr mesh;
  SubMesh run;
  const Material* material = nullptr;
  Mat4 matrix;
  std::vector<glm::mat3x4> bones;  // As rows. With any, `matrix` is not used.
  Bounds bounds;
  int layer = 0;
  bool castsShadows = false;
  bool receivesShadows = false;
  float distance = 0;  // From the eye, for ordering.
};

// One for each sub-mesh that has a material.
void AddItemsOf(Renderer& renderer, const Pose& eye, std::vector<DrawItem>& items);

inline glm::mat3x4 Rows(const Mat4& matrix) { return glm::mat3x4(glm::transpose(matrix)); }

}  // namespace engine::gl
