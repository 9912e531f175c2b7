#include "content/templates/ledges.h"

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "support/test_world.h"

namespace {

using namespace content;

// What a climber touches is what is drawn: every point of the drawn bar's round side is in its collider,
// and none a few millimetres out from it, along its whole length up to the posts. Its flat ends are inside
// the posts.
TEST(SwingBar, ItsColliderIsTheBarAsDrawn) {
  constexpr float kOut = 0.005f;  // Metres out from the drawn surface; its facets sag less than 1 mm.
  constexpr Vec3 kWeights[] = {
      {1 / 3.0f, 1 / 3.0f, 1 / 3.0f}, {0.9f, 0.05f, 0.05f}, {0.05f, 0.9f, 0.05f}, {0.05f, 0.05f, 0.9f}};
  TestWorld world;
  SceneObject& root = SceneObject::Create("Lane");
  const SceneObject& bar = AddSwingBar(root, {-1.2f, 3, 5}, {1.2f, 3, 5}, 0);
  const Collider& collider = *bar.Get<Collider>();
  const Mesh& drawn = *bar.Get<MeshRenderer>()->mesh;
  int sides = 0, uncovered = 0, proud = 0;
  for (size_t i = 0; i + 2 < drawn.indices.size(); i += 3) {
    for (const Vec3 weights : kWeights) {
      Vec3 point, normal;
      for (int corner = 0; corner < 3; ++corner) {
        point += drawn.positions[drawn.indices[i + corner]] * weights[corner];
        normal += drawn.normals[drawn.indices[i + corner]] * weights[corner];
      }
      if (std::abs(Normalized(normal).x) > 0.5f) continue;  // An end.
      ++sides;
      const Vec3 surface = bar.TransformPoint(point);
      const Vec3 out = bar.TransformPoint(point + Normalized(normal) * kOut);
      uncovered += collider.ClosestPoint(surface) != surface;
      proud += collider.ClosestPoint(out) == out;
    }
  }
  EXPECT_GT(sides, 0);
  EXPECT_EQ(uncovered, 0) << "of " << sides;
  EXPECT_EQ(proud, 0) << "of " << sides;
}

}  // namespace
