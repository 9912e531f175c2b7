#pragma once

#include "engine/render/renderer.h"

namespace engine {

// A ribbon through points, turned to face the eye. Its texture's u runs along it.
class LineRenderer : public Renderer {
 public:
  LineRenderer();

  MeshPtr MeshFor(const Pose& eye) override;
  Mat4 matrix() const override { return {}; }
  Bounds bounds() const override;

  std::vector<Vec3> points;
  bool inWorldSpace = true;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = kWhite;
  Color endColor = kWhite;
  bool tiled = false;  // The texture repeats every metre; otherwise it is stretched over the whole line.

 private:
  Vec3 WorldPoint(size_t index) const;

  Transient<std::shared_ptr<Mesh>> mesh_;
};

}  // namespace engine
