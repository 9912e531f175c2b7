/*
 * Sculpts meshes from a physique and records a trait as the offsets between two sculpts of the
 * same thing.
 */
#include "content/templates/outfits/shaped_mesh.h"

#include "content/art/figure/body.h"

namespace content {

Mesh SculptPlain(SculptFunction sculpt) {
  Sculptor sculptor;
  sculpt(sculptor, {});
  sculptor.mesh.bindPoses = BindPoses();
  return std::move(sculptor.mesh);
}

BlendShape ShapeOf(std::string name, const Mesh& plain, SculptFunction sculpt, float Physique::*trait) {
  Physique physique;
  physique.*trait = 1;
  Sculptor shaped;
  sculpt(shaped, physique);

  BlendShape shape{std::move(name), {}};
  for (uint32_t i = 0; i < plain.positions.size(); ++i) {
    // Vertices are matched by index, so no trait may change how many `sculpt` makes or their
    // order.
    const Vec3 offset = shaped.mesh.positions.at(i) - plain.positions[i];
    if (!IsZero(offset)) shape.moves.push_back({i, offset, shaped.mesh.normals[i] - plain.normals[i]});
  }
  return shape;
}

}  // namespace content
