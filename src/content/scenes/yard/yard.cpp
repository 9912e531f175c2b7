#include "content/scenes/yard/yard.h"

#include "content/art/props.h"
#include "content/art/scenery.h"
#include "engine/render/camera.h"

namespace content {
namespace {

// A stack that tumbles down as the scene opens.
void AddCrates(SceneObject& yard) {
  const Vec3 spot{-7, 0, 4};
  for (int i = 0; i < 5; ++i) {
    AddLooseCrate(yard, spot + Vec3{0.3f * (i % 3), 1.5f + 1.3f * i, 0.25f * (i % 2)}, 0.8f,
                  Euler(i * 12, i * 35, 0));
  }
  AddScenery(yard, "Barrel", BarrelMesh(palette::kBalance), spot + Vec3{-2.5f, 0, 1});
  AddScenery(yard, "Bush", BushMesh(1), spot + Vec3{-3.5f, 0, 3});
}

}  // namespace

void BuildYard() {
  SceneObject& yard = SceneObject::Create("Yard");
  AddYardGrounds(yard);
  AddCrates(yard);

  SceneObject& camera = SceneObject::Create("Camera", {-3, 2.5f, -4}, Euler(8, -15, 0));
  camera.tag = "MainCamera";
  camera.Add<Camera>();
}

}  // namespace content
