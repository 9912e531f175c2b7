#pragma once

#include "content/art/palette.h"
#include "engine/render/asset.h"

namespace content {

// Vertex-coloured meshes that stand on their origin. Different seeds give different shapes.
MeshPtr LeafyTreeMesh(int seed, Color leaves = palette::kLeaves);
MeshPtr PineMesh(int seed, Color needles = palette::kLeaves.Shaded(0.8f));
MeshPtr BushMesh(int seed, Color leaves = palette::kLeaves);
MeshPtr RockMesh(int seed, float size, Color color = palette::kSlate);
MeshPtr BarrelMesh(Color color);
MeshPtr FenceMesh(float length, Color color = palette::kPlaster);  // Along +x.
MeshPtr CrateMesh(float size, Color color = palette::kWood);       // Centred on its origin.

// The far distance round `center`: a ring of peaks, and clouds inside it.
void AddHills(SceneObject& parent, Vec3 center, float radius, Color color);
void AddClouds(SceneObject& parent, Vec3 center, float radius, Color color = kWhite);

}  // namespace content
