/*
 * Lays the yard's surroundings: environment, lawn with its fence and meadow, a ring of trees and
 * rocks, then hills and clouds. Everything is placed about kYardCenter and sized from kYardSize,
 * so the fence and woods follow when the yard is resized.
 */
#include "content/art/props.h"
#include "content/art/scenery.h"
#include "content/scenes/yard/yard.h"
#include "content/templates/footsteps.h"
#include "engine/render/environment.h"
#include "engine/scene/random.h"

namespace content {
namespace {

void AddGround(SceneObject& yard) {
  MeshBuilder lawn;
  lawn.Tiles(kZero, kYardSize, 5, palette::kGrass, palette::kGrass.Shaded(0.955f));
  // The meadow is a frame round the lawn, so that no pixel is filled twice.
  const Vec3 half{kYardSize.x / 2, 0, kYardSize.y / 2};
  const Vec3 corners[] = {{-half.x, 0, -half.z}, {-half.x, 0, half.z}, half, {half.x, 0, -half.z}};
  for (int i = 0; i < 4; ++i) {
    const Vec3 from = corners[i], to = corners[(i + 1) % 4];
    // The outer corners are the lawn's own, six times as far out. Four such quads close the frame.
    lawn.Quad(from * 6.0f, to * 6.0f, to, from, Lerp(palette::kGrass, palette::kLeaves, 0.35f));
    // The fence mesh runs along its x axis, so the look rotation is turned back a quarter to lay x
    // along the side.
    const Quat along = LookRotation(to - from) * Yaw(-90);
    AddScenery(yard, "Fence", FenceMesh(Distance(from, to)), kYardCenter + from, along)
        .Add<BoxCollider>(Vec3{Distance(from, to), 1, 0.15f}, Vec3{Distance(from, to) / 2, 0.5f, 0});
  }
  SceneObject& ground =
      AddModel(yard, "Ground", lawn.Build("Lawn"), kYardCenter, kIdentity, SurfaceMaterial(kGrassSurface));
  ground.Get<Renderer>()->castsShadows = false;
  // The top is level with the lawn, and the box reaches 5 m past the fence.
  ground.Add<BoxCollider>(Vec3{kYardSize.x + 10, 2, kYardSize.y + 10}, kDown);
}

void AddWoods(SceneObject& yard) {
  constexpr int kTrees = 64;
  RandomStream random(3);
  for (int i = 0; i < kTrees; ++i) {
    const Vec3 bearing = Yaw(360.0f * i / kTrees) * kForward;
    // Distance from the centre to the fence along this bearing. Whichever side is hit first
    // decides: straight along x it is half of kYardSize.x.
    const float toFence =
        0.5f / std::max(std::abs(bearing.x) / kYardSize.x, std::abs(bearing.z) / kYardSize.y);
    const Vec3 spot = kYardCenter + bearing * (toFence + random.Range(4.0f, 22.0f));
    // Every third tree is leafy, and every ninth is pink.
    const MeshPtr tree = i % 3 ? PineMesh(i) : LeafyTreeMesh(i, i % 9 ? palette::kLeaves : Rgb(0xF29BBE));
    AddScenery(yard, "Tree", tree, spot, Yaw(i * 50)).SetLocalScale(Vec3(random.Range(1.1f, 1.7f)));
    if (i % 4 == 0) AddScenery(yard, "Rock", RockMesh(i, 2), kYardCenter + bearing * (toFence + 3));
  }
}

}  // namespace

void AddYardGrounds(SceneObject& yard) {
  yard.AddChild("Sky").Add<Environment>(Atmosphere{.shadowDistance = 30});
  AddGround(yard);
  AddWoods(yard);
  AddHills(yard, kYardCenter, 190, palette::kLeaves);
  AddClouds(yard, kYardCenter, 170);
}

}  // namespace content
