/*
 * Builds props from simple solids with their colours baked into the vertices. The Draw functions
 * append to a mesh that the caller owns, so several props can share one, while the Mesh functions
 * build their own. AddHelicopter keeps fuselage and rotors as separate objects so that the rotors
 * can turn. Its clip refers to them by name, so object names and track names must change together.
 */
#include "content/art/prison/prison_props.h"

#include "content/art/palette.h"
#include "engine/animation/clip_player.h"

namespace content::prison {
namespace {

constexpr Color kGlass = Rgb(0xA8E6FF);

// The spreads are half the distance between legs. Corners run in order round the square, so each
// thinner brace climbs from one foot to the top of the next leg and stays on its own side; the
// modulo closes the last one.
void DrawLegs(MeshBuilder& mesh, float footSpread, float topSpread, float height, float thickness) {
  const Vec3 corners[] = {{1, 0, 1}, {1, 0, -1}, {-1, 0, -1}, {-1, 0, 1}};
  for (int i = 0; i < 4; ++i) {
    mesh.Beam(corners[i] * footSpread, corners[i] * topSpread + kUp * height, thickness, kIron);
    mesh.Beam(corners[i] * footSpread, corners[(i + 1) % 4] * topSpread + kUp * height, thickness / 2, kIron);
  }
}

MeshPtr FuselageMesh() {
  const Color paint = palette::kVelvet;
  MeshBuilder mesh;
  // The glass ball overlaps the hull and shows only where it pokes out, at the front: it reaches z
  // = 2, the hull 1.9.
  mesh.Ball({0, 1.5f, 0}, {1.15f, 1.1f, 1.9f}, paint, 12)
      .Ball({0, 1.7f, 0.75f}, {0.95f, 0.8f, 1.25f}, kGlass, 12);
  mesh.Ball({0, 1.15f, 0}, {1.17f, 0.2f, 1.9f}, palette::kGold, 12);
  mesh.Cone({0, 1.7f, -1.2f}, {0, 2, -5}, 0.55f, 0.14f, paint)
      .Cylinder({0, 2.4f, 0}, {0, 3, 0}, 0.14f, kIron);
  mesh.Box({0, 2.45f, -5}, {0.1f, 1.3f, 0.55f}, palette::kGold, Euler(-20, 0, 0));
  mesh.Box({0, 1.95f, -4.2f}, {1.5f, 0.07f, 0.4f}, palette::kGold);
  for (const float x : {-0.95f, 0.95f}) {
    // Height and radius are both 0.08, so the skids touch the ground at y = 0.
    mesh.Capsule({x, 0.08f, -1.3f}, {x, 0.08f, 1.5f}, 0.08f, kIron);
    for (const float z : {-0.7f, 0.8f}) mesh.Beam({x, 0.08f, z}, {x * 0.6f, 0.8f, z}, 0.09f, kIron);
  }
  return mesh.Build("Fuselage");
}

// Two crossed blades lying flat, to be spun about y. They widen with the span: 0.3 for a span of
// 8, about 0.14 for 1.5.
MeshPtr RotorMesh(float span) {
  MeshBuilder mesh;
  for (const float yaw : {0.0f, 90.0f})
    mesh.Box(kZero, {span, 0.05f, 0.1f + span * 0.025f}, palette::kInk, Yaw(yaw));
  return mesh.Ball(kZero, 0.18f, palette::kGold, 8).Build("Rotor");
}

}  // namespace

void DrawBars(MeshBuilder& mesh, float width, float height) {
  // A width of 2 gives five gaps of 0.4 and six bars. At least one gap keeps a bar at both ends
  // and avoids dividing by zero.
  const int gaps = std::max(1, RoundToInt(width / 0.42f));
  for (int i = 0; i <= gaps; ++i)
    mesh.Box({width * (static_cast<float>(i) / gaps - 0.5f), height / 2, 0}, {0.06f, height, 0.06f}, kIron);
  for (const float y : {0.12f, height - 0.06f}) mesh.Box({0, y, 0}, {width, 0.12f, 0.1f}, kIron);
}

void DrawWatchtower(MeshBuilder& mesh, float height) {
  // Everything is stacked from `height`, the top of the shaft, so the flagpole ends 5.3 above it.
  // Faceting is a setting of the caller's mesh and is switched off again after the roof, before
  // the flag.
  mesh.Faceted().Cone(kZero, kUp * height, 1.9f, 1.4f, kPaleStone, 8);
  mesh.Cone(kUp * (height - 0.8f), kUp * height, 1.4f, 2.4f, kStone, 8)
      .Cylinder(kUp * height, kUp * (height + 0.8f), 2.4f, kStone, 8);
  mesh.Cylinder(kUp * (height + 0.8f), kUp * (height + 2.1f), 1.8f, kLampLight, 8);
  mesh.Cone(kUp * (height + 2.1f), kUp * (height + 4), 2.8f, 0, kRoof, 8).Faceted(false);
  mesh.Beam(kUp * (height + 4), kUp * (height + 5.3f), 0.07f, kIron)
      .Box({0.45f, height + 5, 0}, {0.9f, 0.5f, 0.04f}, palette::kVelvet);
}

void DrawBunk(MeshBuilder& mesh, Color blanket) {
  for (const float y : {0.45f, 1.45f}) {
    mesh.Box({0, y, 0}, {0.9f, 0.1f, 2}, kIron).Box({0, y + 0.12f, -0.2f}, {0.84f, 0.16f, 1.5f}, blanket);
    mesh.Box({0, y + 0.12f, 0.75f}, {0.6f, 0.16f, 0.36f}, kWhite);
  }
  for (const float x : {-0.45f, 0.45f}) {
    for (const float z : {-1.0f, 1.0f}) mesh.Box({x, 0.9f, z}, {0.07f, 1.8f, 0.07f}, kIron);
  }
}

void DrawWaterTank(MeshBuilder& mesh) {
  // The legs end at 1.8, where the tank begins. The hoops below are 0.03 wider than the tank so
  // that they show.
  DrawLegs(mesh, 1, 0.8f, 1.8f, 0.14f);
  mesh.Cylinder(kUp * 1.8f, kUp * 4.0f, 1.3f, palette::kWood).Cone(kUp * 4.0f, kUp * 4.9f, 1.5f, 0, kRoof);
  for (const float y : {2.3f, 3.5f}) mesh.Cylinder(kUp * y, kUp * (y + 0.1f), 1.33f, kIron);
}

void DrawBuilding(MeshBuilder& mesh, Vec3 size, Color walls, Color windows) {
  mesh.Box(kUp * size.y / 2.0f, size, walls)
      .Box(kUp * size.y, {size.x + 0.5f, 0.5f, size.z + 0.5f}, walls.Shaded(0.72f));
  // Lays out each side as if it faced -z, then turns it into place. Odd sides swap width and
  // depth.
  for (int side = 0; side < 4; ++side) {
    const Quat turn = Yaw(90.0f * side);
    const float width = side % 2 ? size.z : size.x, depth = side % 2 ? size.x : size.z;
    const int columns = std::max(1, static_cast<int>(width / 2.4f));
    // Rows go down from the top, six at most, and stop near the ground. A height of 10 has rows at
    // 8, 5.2 and 2.4; one of 3 or less has no windows.
    for (int row = 0; row < 6 && size.y - 2 - row * 2.8f > 1; ++row) {
      for (int column = 0; column < columns; ++column) {
        // Set 0.03 in front of the wall, as panels in the same plane would flicker.
        const Vec3 center{width * ((column + 0.5f) / columns - 0.5f), size.y - 2 - row * 2.8f,
                          -depth / 2 - 0.03f};
        // A fixed pattern instead of random numbers, so a building looks the same each time. With
        // four columns on side 0, the top row starts with 4 % 5, dark, then 7 % 5 = 2, lit.
        const bool lit = (row * 7 + column * 3 + side + columns) % 5 < 3;
        mesh.Panel(turn * center, {1.1f, 1.4f}, lit ? windows : walls.Shaded(0.55f), turn);
      }
    }
  }
}

MeshPtr StripedBallMesh(float radius) {
  constexpr int kBands = 5;
  MeshBuilder mesh;
  // Each band is its own lathe because a lathe takes one colour. Bands cover 36 degrees from pole
  // to pole and meet at equal angles, leaving no gap; the odd count gives both poles the same
  // colour.
  for (int band = 0; band < kBands; ++band) {
    std::vector<Vec2> profile;
    for (int step = 0; step <= 2; ++step) {
      const float angle = kPi * (band + step / 2.0f) / kBands;
      profile.push_back(Vec2(std::sin(angle), -std::cos(angle)) * radius);
    }
    mesh.Lathe(kZero, kUp, profile, band % 2 ? kWhite : palette::kDeadly, 14);
  }
  return mesh.Build("Striped ball");
}

SceneObject& AddHelicopter(SceneObject& parent, Vec3 position, Quat rotation) {
  SceneObject& helicopter = AddModel(parent, "Helicopter", FuselageMesh(), position, rotation);
  AddModel(helicopter, "Main rotor", RotorMesh(8), {0, 3, 0});
  // The tilt belongs to a parent object because the clip drives the rotor's own rotation. Turning
  // about y there becomes turning about a sideways axis.
  AddModel(helicopter.AddChild("Tail", {0.15f, 2.6f, -5.05f}, Euler(0, 0, 90)), "Tail rotor",
           RotorMesh(1.5f));
  // A full turn ends in the pose it began with, so the loop does not jump, and linear easing holds
  // it at 800 degrees a second.
  const CurveOf<Vec3> turn({{0, kZero}, {0.45f, {0, 360, 0}}}, Ease::Linear);
  const ClipPtr spin =
      MakeClip({"Spin", 0.45f, true, {RotationTrack("Main rotor", turn), RotationTrack("Tail rotor", turn)}});
  helicopter.Add<ClipPlayer>(std::vector{spin}).playOnEnable = true;
  return helicopter;
}

}  // namespace content::prison
