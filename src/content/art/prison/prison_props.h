#pragma once

#include "content/art/mesh_builder.h"
#include "content/art/props.h"

// Shapes of the island prison and the town across the bay. Each is drawn into `mesh` standing on the origin
// of its current frame.
namespace content::prison {

constexpr Color kStone = Rgb(0xB9B3D9);
constexpr Color kPaleStone = Rgb(0xE9E2F2);
constexpr Color kIron = Rgb(0x4A4870);
constexpr Color kRoof = Rgb(0x4F7FC9);
constexpr Color kLampLight = Rgb(0xFFEFA8);
constexpr Color kAcid = Rgb(0x8BF03A);

void DrawBars(MeshBuilder& mesh, float width, float height);  // Across x.
void DrawWatchtower(MeshBuilder& mesh, float height);
void DrawBunk(MeshBuilder& mesh, Color blanket);
void DrawWaterTank(MeshBuilder& mesh);
void DrawBuilding(MeshBuilder& mesh, Vec3 size, Color walls, Color windows = kLampLight);

MeshPtr StripedBallMesh(float radius);  // Centred on its origin; its stripes run round x.

// Faces +z and stands on its skids. Its rotors turn.
SceneObject& AddHelicopter(SceneObject& parent, Vec3 position, Quat rotation);

}  // namespace content::prison
