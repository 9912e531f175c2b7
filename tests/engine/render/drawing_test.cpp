/*
 * Renders small scenes into an offscreen picture and checks the colours at chosen world points, so
 * that culling, batching, shadows, skinning and the overlay are judged by their pixels. A test
 * builds its scene, calls Draw to render it and keep the picture, then asks At for the colour
 * where a point projects. The offscreen device is shared by the suite, while the world and camera
 * are new for each test. At reads the kept picture, so a change to the scene shows only after
 * another Draw.
 */
#include "engine/device/screen.h"
#include "engine/host/offscreen.h"
#include "engine/render/camera.h"
#include "engine/render/decal_projector.h"
#include "engine/render/environment.h"
#include "engine/render/line_renderer.h"
#include "engine/render/outline.h"
#include "engine/render/overlay.h"
#include "engine/render/particle_system.h"
#include "engine/render/quad.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/terrain.h"
#include "support/test_world.h"

namespace engine {
namespace {

// A square that faces a camera looking along +z.
std::shared_ptr<Mesh> Square(float size = 1) {
  auto mesh = std::make_shared<Mesh>();
  AddQuad(*mesh, kZero, kRight * size / 2.0f, kUp * size / 2.0f, kWhite);
  mesh->ComputeNormals();
  return mesh;
}

MeshRenderer& AddSquare(Vec3 position, Color color, float size = 1) {
  return SceneObject::Create("Square", position)
      .Add<MeshRenderer>(Square(size), Material::Unlit("Flat", color));
}

// A square on one bone, with a shape that lifts it by a metre.
SkinnedMeshRenderer& AddSkinnedSquare(SceneObject& bone) {
  const auto mesh = Square();
  mesh->skin.resize(4);
  mesh->bindPoses.resize(1);
  // Pairs each vertex index with its offset; at weight 100 the whole metre is applied.
  mesh->shapes = {{"Lift", {{0, kUp}, {1, kUp}, {2, kUp}, {3, kUp}}}};
  return bone.Add<SkinnedMeshRenderer>(mesh, Material::Unlit("Flat", kRed),
                                       std::vector<Ref<SceneObject>>{bone});
}

class Drawing : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string problem;
    offscreen = Offscreen::Open(problem);
    ASSERT_TRUE(offscreen) << problem;
  }
  static void TearDownTestSuite() { offscreen.reset(); }

  Drawing() {
    Screen().width = 320;
    Screen().height = 240;
    camera.background = Camera::Background::Color;
  }

  FrameStats Draw() {
    const FrameStats stats = offscreen->Draw();
    picture = offscreen->ReadPixels();
    return stats;
  }
  // Projects with the camera as it stands now and truncates to a whole pixel, so the camera must
  // not move between Draw and this, and the point must lie in view.
  Color At(Vec3 point) const {
    const Vec3 pixel = camera.WorldToScreenPoint(point);
    return ToColor(picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)));
  }

  static inline std::unique_ptr<Offscreen> offscreen;
  TestWorld world;
  // Declared after world because members are initialised in that order, and this one already
  // creates a scene object.
  Camera& camera = SceneObject::Create("Camera", {0, 0, -5}).Add<Camera>();
  Texture picture;
};

// Only the first square may show at its place: the green one lies a metre behind it. The others
// turn their back, sit on a masked layer, or are over 5 m away on a layer cut off at 3 m.
TEST_F(Drawing, ShowsNearestFrontFacesOfTheCamerasLayers) {
  AddSquare({1, 1, 0}, kRed);
  AddSquare({1, 1, 1}, kGreen, 2);
  AddSquare({-1, 1, 0}, kRed).object().SetRotation(Yaw(180));
  AddSquare({-1, -1, 0}, kRed).object().SetLayer(3);
  AddSquare({1, -1, 0}, kRed).object().SetLayer(4);
  camera.layers = ~LayerBit(3);
  camera.layerCullDistances[4] = 3;
  Draw();
  EXPECT_EQ(At({1, 1, 0}), kRed);
  for (const Vec3& hidden : {Vec3(-1, 1, 0), Vec3(-1, -1, 0), Vec3(1, -1, 0)}) EXPECT_EQ(At(hidden), kBlack);

  const Ray ray = camera.ScreenPointToRay(camera.WorldToScreenPoint({1, 1, 0}));
  EXPECT_TRUE(Near(ray.At(Distance(ray.origin, {1, 1, 0})), {1, 1, 0}));
}

TEST_F(Drawing, BatchesStaticSceneryAndFollowsItsChanges) {
  camera.shadows = false;
  const MaterialPtr red = Material::Unlit("Red", kRed);
  std::vector<Ref<MeshRenderer>> squares;
  for (const float x : {-2, 0, 2})
    squares.push_back(SceneObject::Create("Wall", {x, 0, 0}).Add<MeshRenderer>(Square(), red, true));
  SceneObject::Create("Behind", {0, 0, -80}).Add<MeshRenderer>(Square(), red, true);
  // Asking for an own material makes a copy, yet the unchanged copy must not cost a second draw
  // call.
  EXPECT_EQ(squares[0]->ownMaterial()->name, "Red (Instance)");
  EXPECT_EQ(Draw().drawCalls, 1);

  squares[0]->ownMaterial()->color = kGreen;
  squares[1]->object().SetActive(false);
  // Two squares of two triangles are left.
  EXPECT_EQ(Draw().triangles, 4);
  EXPECT_EQ(At({-2, 0, 0}), kGreen);
  EXPECT_EQ(At({0, 0, 0}), kBlack);
  EXPECT_EQ(At({2, 0, 0}), kRed);
}

TEST_F(Drawing, CastsShadowsFromQualityOne) {
  SceneObject::Create("Light").Add<Environment>(Atmosphere{.sunDirection = {1, 0, 1}});
  AddSquare({0, 0, 1}, kWhite, 6).SetMaterial(Material::Lit("Wall", Rgb(0xC0C0C0)));
  AddSquare({0, 0, -1}, kRed);
  for (const int quality : {0, 1, 2}) {
    Screen().qualityLevel = quality;
    Draw();
    // The sun moves a metre in x for each metre in z, so over the 2 m from the red square to the
    // wall its shadow shifts from x = 0 to x = 2. The mirrored point at x = -2 stays lit, and
    // quality 0 must show no difference.
    EXPECT_EQ(At({2, 0, 1}).r<At({-2, 0, 1}).r - 0.1f, quality> 0) << quality;
  }
}

TEST_F(Drawing, SkinsShapesAndBakesAlike) {
  SceneObject& bone = SceneObject::Create("Bone", {2, 0, 0});
  SkinnedMeshRenderer& skinned = AddSkinnedSquare(bone);
  skinned.SetShapeWeight("Lift", 100);
  skinned.SetShapeWeight("Frown", 100);
  EXPECT_TRUE(world.TakeFault("Frown"));
  Draw();
  EXPECT_EQ(At({2, 1, 0}), kRed);
  EXPECT_EQ(At({2, 0, 0}), kBlack);

  Mesh baked;
  skinned.bones[0] = SceneObject::Create("Other bone", {-1, 0, 0});
  ASSERT_TRUE(skinned.Bake(baked));
  // Baked points are relative to the renderer's object, not to the bone that moves them: the
  // centre is (-3, 1, 0) from the object at x = 2, which is (-1, 1, 0) in the world.
  EXPECT_TRUE(Near(bone.TransformPoint(baked.bounds().center), {-1, 1, 0}));
}

TEST_F(Drawing, DecalsMarkOnlyWhatIsInsideTheirBox) {
  SceneObject& bone = SceneObject::Create("Bone", {1, 0, 0});
  AddSkinnedSquare(bone);
  AddSquare({0, 0, 1}, kGreen, 8);
  // The box is centred at x = 1 + 0.5 and reaches from 1.1 to 1.9, while the red square covers 0.5
  // to 1.5. So 1.3 is marked and 0.8 is not; at 1.7 only the wall is seen, which lies a metre
  // behind, beyond the box's depth.
  bone.AddChild("Mark", {0.5f, 0, 0}).Add<DecalProjector>(Material::Unlit("Ink", kBlue), Vec3(0.8f));
  Draw();
  EXPECT_EQ(At({1.3f, 0, 0}), kBlue);
  EXPECT_EQ(At({0.8f, 0, 0}), kRed);
  EXPECT_EQ(At({1.7f, 0, 0}), kGreen);
}

TEST_F(Drawing, OutlinesRingEvenASeeThroughShape) {
  auto diamond = std::make_shared<Mesh>();
  diamond->positions = {kUp, kRight, kDown, kLeft};
  diamond->normals = diamond->positions;
  diamond->indices = {0, 1, 2, 0, 2, 3};
  SceneObject& object = SceneObject::Create("Diamond");
  object.Add<MeshRenderer>(diamond, Material::Unlit("Ghost", kClear, nullptr, Blend::Alpha));
  object.Add<Outline>(kGreen, 30);
  Draw();
  EXPECT_EQ(At({1.08f, 0, 0}), kGreen);
  EXPECT_EQ(At(kZero), kBlack);
}

TEST_F(Drawing, ShowsOneCamerasPictureThroughAnother) {
  AddSquare({50, 0, 0}, kGreen, 20);
  Camera& far = SceneObject::Create("Far camera", {50, 0, -2}).Add<Camera>();
  far.target = Texture::RenderTarget("Monitor", 32, 32);
  // The white square leaves the texture's colour unchanged. One Draw must render the far camera's
  // target before the square that shows it.
  AddSquare(kZero, kWhite).sharedMaterial()->texture = far.target;
  Draw();
  EXPECT_EQ(At(kZero), kGreen);
}

TEST_F(Drawing, DrawsParticlesLinesSpritesAndTerrain) {
  SceneObject::Create("Puff", {-2, 1, 0})
      .Add<ParticleSystem>(ParticleSettings{.burst = 1, .speed = {}, .size = {1, 1}, .startColor = kRed})
      .Play();
  SceneObject::Create("Line").Add<LineRenderer>().points = {{-3, 2, 0}, {3, 2, 0}};
  const MaterialPtr dial = SceneObject::Create("Dial", {2, 1, 0}).Add<SpriteRenderer>().ownMaterial();
  dial->surface = SpriteRenderer::RadialFill();
  dial->SetFloat("_Fill", 0.5f);
  const TerrainLayer grass{std::make_shared<Texture>("Grass", 1, 1, kGreen)};
  const TerrainLayer water{std::make_shared<Texture>("Water", 1, 1, kBlue)};
  // Flat ground of 4 by 4 m, whose weights come in pairs of grass and water: both rows read grass,
  // then water. The colours therefore change along x, from green on the left to blue on the right.
  const TerrainData ground{{2, {4, 4}, {0, 0, 0, 0}}, {grass, water}, 2, {1, 0, 0, 1, 1, 0, 0, 1}};
  SceneObject::Create("Ground", {-2, -2, 0}).Add<Terrain>(std::make_shared<TerrainData>(ground));
  world.Frames();
  Draw();
  EXPECT_EQ(At({-2, 1, 0}), kRed);
  EXPECT_EQ(At({0, 2, 0}), kWhite);
  EXPECT_EQ(At({2.3f, 1, 0}), kWhite);
  EXPECT_EQ(At({1.7f, 1, 0}), kBlack);
  EXPECT_GT(At({-1.5f, -2, 2}).g, 0.8f);
  EXPECT_GT(At({1.5f, -2, 2}).b, 0.8f);
}

TEST_F(Drawing, KeepsTheOverlaySharpAndClippedAtALowResolution) {
  Screen().SetResolution({80, 60});
  Overlay& overlay = Shared<Overlay>();
  const Pixel red = ToPixel(kRed);
  // The quad covers 200 by 50 pixels and the clip ends at x = 101, so (100, 49) is the last red
  // corner. Neither edge is a multiple of 4, so an overlay drawn at a quarter of the window's size
  // could not hit them.
  overlay.clip = {{0, 0}, {101, 240}};
  overlay.AddQuad(nullptr,
                  {{{{0, 0}, {}, red}, {{200, 0}, {}, red}, {{200, 50}, {}, red}, {{0, 50}, {}, red}}});
  Draw();
  EXPECT_EQ(picture.At(100, 49), red);
  EXPECT_EQ(picture.At(101, 49), ToPixel(kBlack));
  EXPECT_EQ(picture.At(100, 50), ToPixel(kBlack));
}

}  // namespace
}  // namespace engine
