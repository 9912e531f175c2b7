/*
 * Rebuilds a ribbon of quads for the eye it is given, two vertices for each point, already in
 * world space. The bounds come from the points alone and do not depend on the eye.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/quad.h"

namespace engine {

LineRenderer::LineRenderer() {
  static const MaterialPtr plain = Material::Unlit("Line", kWhite, nullptr, Blend::Alpha);
  SetMaterial(plain);
  castsShadows = receivesShadows = false;
}

MeshPtr LineRenderer::MeshFor(const Pose& eye) {
  // This also keeps the division by last below from being by zero.
  if (points.size() < 2) return nullptr;
  const size_t last = points.size() - 1;
  Mesh& mesh = Emptied(*mesh_);
  float length = 0;
  for (size_t i = 0; i <= last; ++i) {
    // The first point stands in for its own predecessor, so it adds no length and the direction
    // there comes from the next point alone.
    const Vec3 point = WorldPoint(i), before = WorldPoint(i > 0 ? i - 1 : 0);
    const Vec3 along = WorldPoint(std::min(i + 1, last)) - before;
    const float share = static_cast<float>(i) / last;
    const Vec3 side = Normalized(Cross(point - eye.position, along)) * Lerp(startWidth, endWidth, share);
    length += Distance(before, point);
    for (const float v : {0.0f, 1.0f}) {
      mesh.positions.push_back(point + side * (v - 0.5f));
      mesh.uvs.emplace_back(tiled ? length : share, v);
      mesh.colors.push_back(Lerp(startColor, endColor, share));
    }
  }
  for (uint32_t i = 0; i < last; ++i) {
    // Point i owns vertices 2i and 2i + 1. For i = 1 the triangles are 2, 3, 5 and 2, 5, 4.
    for (const uint32_t corner : {0, 1, 3, 0, 3, 2}) mesh.indices.push_back(2 * i + corner);
  }
  return *mesh_;
}

Bounds LineRenderer::bounds() const {
  Bounds box{points.empty() ? position() : WorldPoint(0)};
  for (size_t i = 1; i < points.size(); ++i) box.Encapsulate(WorldPoint(i));
  box.extents += std::max(startWidth, endWidth);
  return box;
}

Vec3 LineRenderer::WorldPoint(size_t index) const {
  return inWorldSpace ? points[index] : object().TransformPoint(points[index]);
}

}  // namespace engine
