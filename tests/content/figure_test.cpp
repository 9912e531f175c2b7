#include "content/art/figure/figure.h"

#include "content/art/figure/looks.h"
#include "content/clips/parkour/hang_poses.h"
#include "content/controllers/character_controller.h"
#include "content/templates/ledges.h"
#include "engine/animation/animator.h"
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

// Of the skin, inside the lip of a ledge whose edge is where the hang's clips put it: a tenth of a metre
// deep, reaching back into the wall below its top.
float DeepestInTheEdge(const Mesh& posed) {
  constexpr float kLip = 0.1f;
  float deepest = 0;
  for (const Vec3 point : posed.positions) {
    const float below = kEdge.y - point.y, behind = point.z - kEdge.z;
    deepest = std::max(deepest, std::min({below, behind, kLip - below}));
  }
  return deepest;
}

TEST(Figure, HangingHandsCloseOnTheEdgeWithoutEnteringIt) {
  for (const Hang hang : {Hang::Braced, Hang::Free}) {
    TestWorld world;
    SceneObject& body = SceneObject::Create("Person");
    SceneObject& figure = AddFigure(body.AddChild("Root"), "Figure", BoyLook());
    body.Add<Animator>(CharacterAnimations()).SampleClip(Format("{} Hang", NameOf(hang)), 0);
    Mesh posed;
    ASSERT_TRUE(figure.Get<SkinnedMeshRenderer>()->Bake(posed));
    EXPECT_LT(DeepestInTheEdge(posed), 0.02f) << NameOf(hang);  // The give of a hand closed on stone.
  }
}

// Of the skin, in the world, in the lip of a hang that began at the origin, or behind the face of the wall
// below it.
float DeepestInTheLipOrWall(const SceneObject& figure) {
  constexpr float kWall = kEdge.z + kLedgeDepth;
  Mesh posed;
  if (!figure.Get<SkinnedMeshRenderer>()->Bake(posed)) return 0;
  float deepest = 0;
  for (const Vec3 point : posed.positions) {
    const Vec3 at = figure.TransformPoint(point);
    const float below = kEdge.y - at.y, behind = at.z - kEdge.z;
    deepest = std::max({deepest, at.z - kWall, std::min({below, behind, kLipThickness - below})});
  }
  return deepest;
}

// The player's let go carries the body where its root goes; a runner's holds it over the ground below, so
// hands raised ahead of the body would go up into the lip.
TEST(Figure, ALetGoFallsClearOfTheLipAndTheWallBelowIt) {
  for (const bool rootMoves : {true, false}) {
    TestWorld world;
    SceneObject& body = SceneObject::Create("Person");
    SceneObject& figure = AddFigure(body.AddChild("Root"), "Figure", BoyLook());
    Animator& animator = body.Add<Animator>(CharacterAnimations());
    animator.applyRootMotion = rootMoves;
    animator.Play("HangIdles");
    world.Frames();
    animator.SetBool("IsGrounded", false);
    animator.CrossFadeSeconds("JumpFromHang", 0.2f);
    float deepest = 0;
    for (int frame = 0; frame < 60; ++frame) {
      world.Frames();
      deepest = std::max(deepest, DeepestInTheLipOrWall(figure));
    }
    EXPECT_TRUE(animator.IsInState("FallIdle"));
    EXPECT_LT(deepest, 0.02f) << (rootMoves ? "moved" : "held");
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
