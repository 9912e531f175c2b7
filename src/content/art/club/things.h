#pragma once

#include "engine/render/mesh.h"

// Vertex-coloured meshes. A gadget is held at its origin and points along +z.
namespace content::things {

using namespace engine;

MeshPtr Bat();
MeshPtr FryingPan();
MeshPtr WaterGun();
MeshPtr Scanner();
MeshPtr SpringGun();  // With the two below: the spring is a metre long, to be scaled.
MeshPtr Spring();
MeshPtr BoxingGlove();
MeshPtr Stamp(bool accepts);
MeshPtr Trumpet();
MeshPtr XRayTablet();
MeshPtr SlingShot();
MeshPtr SlingBand();  // From the fork at the origin to the pouch a metre behind, to be scaled.

constexpr Vec3 kXRayScreenCentre{-0.17f, 0.09f, 0};
constexpr Vec2 kXRayScreenSize{0.26f, 0.26f};

MeshPtr Key();
MeshPtr Vase();
MeshPtr Shard(Color color);
MeshPtr Bomb();
MeshPtr Dynamite();
MeshPtr Tomato();
MeshPtr Rocket(Color color);  // Big enough to sit on.
MeshPtr JetPack();            // Worn by someone whose hips are at the origin.
MeshPtr GoldBar();
MeshPtr Flask();
MeshPtr Fish();
MeshPtr Lollipop();
MeshPtr Duck();  // The three bullets are pale, to be coloured by their material.
MeshPtr Doughnut();
MeshPtr Dice();
MeshPtr ToyMonkey();
MeshPtr PatrolCar();

}  // namespace content::things
