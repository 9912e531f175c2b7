#include "content/art/figure/figure.h"

#include "content/art/figure/looks.h"
#include "support/test_world.h"

namespace {

using namespace content;

const Mesh& MeshOf(const SceneObject& figure) { return *figure.Get<SkinnedMeshRenderer>()->mesh; }

TEST(Figure, StandsOnTheFloorAndStaysWholeWhenCarriedAway) {
  TestWorld world;
  for (const Look& look : {BoyLook(), GirlLook(), RobotLook(), RunnerLook(3), PoliceLook(0)}) {
    SceneObject& figure = AddFigure(SceneObject::Create("Person", {40, 3, -7}, Yaw(130)), "Figure", look);
    const Mesh& rest = MeshOf(figure);
    EXPECT_NEAR(rest.bounds().min().y, 0, 0.006f);
    EXPECT_NEAR(rest.bounds().max().y, 1.83f, 0.06f);

    Mesh posed;
    ASSERT_TRUE(figure.Get<SkinnedMeshRenderer>()->Bake(posed));
    for (size_t i = 0; i < rest.positions.size(); ++i)
      ASSERT_TRUE(Near(posed.positions[i], rest.positions[i], 1e-3f));
  }
}

TEST(Figure, TheSixPartsOfACostumedOneMakeTheWhole) {
  TestWorld world;
  SceneObject& person = SceneObject::Create("Person");
  const CostumedFigure girl = AddCostumedFigure(person, "Girl", GirlCostumes());
  int triangles = 0;
  for (const auto& part : girl.parts) {
    EXPECT_GT(part->mesh->triangleCount(), 100) << part->object().name;
    triangles += part->mesh->triangleCount();
  }
  EXPECT_EQ(triangles, MeshOf(AddFigure(person, "Whole", GirlLook())).triangleCount());
}

}  // namespace
