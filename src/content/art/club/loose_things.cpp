/*
 * Models the props that lie about, get thrown or are worn, plus a patrol car. Each function chains
 * fixed shapes around its own origin and returns a new mesh, with no state shared between them.
 * The origin matters to whoever places the mesh: it is the middle of things that tumble, such as
 * the tomato and the dice, but the base of those that stand, such as the vase and the car.
 */
#include "content/art/club/things.h"
#include "content/art/mesh_builder.h"
#include "content/art/palette.h"

namespace content::things {

using namespace palette;

MeshPtr Key() {
  return MeshBuilder()
      .Ring({0, 0, -0.14f}, kRight, 0.07f, 0.04f, kGold)
      .Cylinder({0, 0, -0.07f}, {0, 0, 0.22f}, 0.02f, kGold, 8)
      .Box({0, -0.045f, 0.19f}, {0.025f, 0.08f, 0.035f}, kGold)
      .Box({0, -0.035f, 0.12f}, {0.025f, 0.06f, 0.035f}, kGold)
      .Build("Key");
}

// The profile starts on the axis to close the foot, climbs to the rim at 0.37 and drops back to
// the axis at 0.33, so the mouth looks hollow. The blue bands are slightly narrower than the wall
// at their heights and so sit half sunk in it.
MeshPtr Vase() {
  return MeshBuilder()
      .Lathe(kZero, kUp,
             {{0, 0}, {0.07f, 0}, {0.12f, 0.14f}, {0.1f, 0.24f}, {0.045f, 0.3f}, {0.075f, 0.37f}, {0, 0.33f}},
             Rgb(0xE6F2FF), 12)
      .Ring({0, 0.14f, 0}, kUp, 0.115f, 0.024f, Rgb(0x2F62D9), 12)
      .Ring({0, 0.24f, 0}, kUp, 0.095f, 0.02f, Rgb(0x2F62D9), 12)
      .Build("Vase");
}

MeshPtr Shard(Color color) {
  // The corners average out almost at the origin, so a spinning shard turns about its middle.
  return MeshBuilder().Prism({{-0.04f, -0.03f}, {0, 0.05f}, {0.045f, -0.02f}}, 0.02f, color).Build("Shard");
}

MeshPtr Bomb() {
  return MeshBuilder()
      .Ball(kZero, 0.12f, Rgb(0x3C3A58), 12)
      .Cylinder({0, 0.1f, 0}, {0, 0.145f, 0}, 0.035f, kSteel)
      .Beam({0, 0.14f, 0}, {0.025f, 0.2f, 0}, 0.012f, kSand)
      .Build("Bomb");
}

MeshPtr Dynamite() {
  MeshBuilder mesh;
  // Three sticks at equal distances of 0.03 around the axis. With their own radius of 0.027 they
  // reach 0.057, just inside the band of 0.06 that ties them.
  for (const Vec3 at : {Vec3{-0.026f, 0, -0.015f}, Vec3{0.026f, 0, -0.015f}, Vec3{0, 0, 0.03f}}) {
    mesh.Cylinder(at, at + kUp * 0.22f, 0.027f, kDeadly, 8);
  }
  return mesh.Cylinder({0, 0.09f, 0}, {0, 0.13f, 0}, 0.06f, kInk)
      .Beam({0, 0.2f, 0}, {0.02f, 0.28f, 0}, 0.01f, kSand)
      .Build("Dynamite");
}

MeshPtr Tomato() {
  return MeshBuilder()
      .Ball(kZero, {0.095f, 0.08f, 0.095f}, kDeadly)
      .Cone({0, 0.07f, 0}, {0, 0.105f, 0}, 0.045f, 0.004f, kLeaves, 5)
      .Build("Tomato");
}

MeshPtr Rocket(Color color) {
  MeshBuilder mesh;
  // The hull and the nose share the point at radius 0.2 and distance 0.55, so the colours meet
  // without a gap. The hull starts on the axis at -0.75 and goes back to -0.8 first, which leaves
  // a hollow at the tail.
  mesh.Lathe(kZero, kForward, {{0, -0.75f}, {0.14f, -0.8f}, {0.11f, -0.68f}, {0.19f, -0.45f}, {0.2f, 0.55f}},
             kPlaster, 12)
      .Lathe(kZero, kForward, {{0.2f, 0.55f}, {0.15f, 0.8f}, {0, 1.05f}}, color, 12)
      .Ring({0, 0, -0.35f}, kForward, 0.19f, 0.05f, color, 12);
  for (const float roll : {0, 120, 240}) {
    // The yaw acts first and lays the outline's x along the rocket, so its y becomes the distance
    // from the axis. The roll then spreads the three fins around the hull. The inner corners lie
    // inside the hull, which hides the joint.
    mesh.At(kZero, Euler(0, 0, roll) * Yaw(-90))
        .Prism({{-0.85f, 0.42f}, {-0.62f, 0.4f}, {-0.36f, 0.16f}, {-0.7f, 0.1f}}, 0.035f, color);
  }
  return mesh.Build("Rocket");
}

// Everything lies behind z = -0.13, so the origin is on the wearer's side and not in the middle of
// the pack. The nozzles open downwards at y = -0.04, 0.11 to either side.
MeshPtr JetPack() {
  MeshBuilder mesh;
  mesh.BevelBox({0, 0.26f, -0.17f}, {0.26f, 0.34f, 0.08f}, 0.02f, kInk);
  for (const float x : {-0.11f, 0.11f}) {
    mesh.Capsule({x, 0.14f, -0.27f}, {x, 0.42f, -0.27f}, 0.095f, kVaultable, 10)
        .Ring({x, 0.3f, -0.27f}, kUp, 0.093f, 0.024f, kWhite, 10)
        .Cone({x, -0.04f, -0.27f}, {x, 0.08f, -0.27f}, 0.08f, 0.04f, kSteel);
  }
  return mesh.Build("Jetpack");
}

MeshPtr GoldBar() {
  // A trapezium 0.22 wide at the bottom and 0.17 at the top.
  return MeshBuilder()
      .Prism({{-0.11f, -0.035f}, {-0.085f, 0.035f}, {0.085f, 0.035f}, {0.11f, -0.035f}}, 0.08f, kGold)
      .Build("Gold bar");
}

MeshPtr Flask() {
  return MeshBuilder()
      .BevelBox(kZero, {0.04f, 0.13f, 0.1f}, 0.015f, kSteel)
      .Cylinder({0, 0.06f, 0}, {0, 0.095f, 0}, 0.016f, kGold, 8)
      .Build("Flask");
}

// The head points down and the tail up. One thin cylinder passes right through the body and shows
// on both sides as the eyes.
MeshPtr Fish() {
  return MeshBuilder()
      .Ball(kZero, {0.06f, 0.14f, 0.03f}, kBalance)
      .Prism({{0, 0.1f}, {-0.065f, 0.21f}, {0.065f, 0.21f}}, 0.014f, kVaultable)
      .Cylinder({0.015f, -0.085f, -0.026f}, {0.015f, -0.085f, 0.026f}, 0.011f, kInk, 6)
      .Build("Fish");
}

MeshPtr Lollipop() {
  return MeshBuilder()
      .Cylinder({0, 0, -0.12f}, {0, 0, 0.08f}, 0.008f, kWhite, 6)
      .Ball({0, 0, 0.13f}, {0.018f, 0.075f, 0.075f}, Rgb(0xFF6FB5))
      .Ring({0, 0, 0.13f}, kRight, 0.04f, 0.034f, kWhite, 10)
      .Build("Lollipop");
}

MeshPtr Duck() {
  return MeshBuilder()
      .Ball(kZero, {0.06f, 0.05f, 0.08f}, kWhite, 8)
      .Ball({0, 0.065f, 0.04f}, 0.04f, kWhite, 8)
      .Ball({0, 0.06f, 0.085f}, {0.022f, 0.009f, 0.022f}, kVaultable, 6)
      .Cylinder({-0.036f, 0.078f, 0.055f}, {0.036f, 0.078f, 0.055f}, 0.007f, kInk, 5)
      .Build("Duck");
}

MeshPtr Doughnut() {
  return MeshBuilder().Ring(kZero, kForward, 0.055f, 0.06f, kWhite, 12).Build("Doughnut");
}

MeshPtr Dice() {
  MeshBuilder mesh;
  mesh.BevelBox(kZero, Vec3(0.12f), 0.015f, kWhite);
  // A rod through the middle along each axis ends 0.002 outside the faces, which puts one pip on
  // all six.
  for (const Vec3 axis : {kRight, kUp, kForward})
    mesh.Cylinder(axis * -0.062f, axis * 0.062f, 0.018f, kInk, 8);
  return mesh.Build("Dice");
}

MeshPtr ToyMonkey() {
  MeshBuilder mesh;
  mesh.Ball({0, 0.11f, 0}, {0.09f, 0.11f, 0.08f}, kWhite)
      .Ball({0, 0.27f, 0}, 0.08f, kWhite)
      .Ball({0, 0.25f, 0.055f}, {0.05f, 0.035f, 0.04f}, kWhite, 8);
  // x is a sign that mirrors the ear, eye, arm and leg. The body and legs touch y = 0, so the toy
  // sits on its origin.
  for (const float x : {-1.0f, 1.0f}) {
    mesh.Ball({0.09f * x, 0.29f, 0}, 0.032f, kWhite, 6)
        .Ball({0.028f * x, 0.295f, 0.07f}, 0.011f, kInk, 6)
        .Capsule({0.07f * x, 0.17f, 0}, {0.13f * x, 0.08f, 0.05f}, 0.025f, kWhite, 6)
        .Capsule({0.04f * x, 0.03f, 0}, {0.08f * x, 0.03f, 0.13f}, 0.03f, kWhite, 6);
  }
  return mesh.Build("Toy monkey");
}

MeshPtr PatrolCar() {
  constexpr Color kNavy = Rgb(0x24408F);
  MeshBuilder mesh;
  // The navy band is 0.03 wider than the white body, so it shows on both flanks instead of
  // flickering in the same plane.
  mesh.BevelBox({0, 0.6f, 0}, {1.8f, 0.6f, 4.1f}, 0.14f, kWhite)
      .Box({0, 0.6f, 0}, {1.83f, 0.26f, 3.4f}, kNavy)
      .BevelBox({0, 1.12f, -0.2f}, {1.56f, 0.6f, 2.1f}, 0.16f, Rgb(0x8CC8F0))
      .BevelBox({0, 1.42f, -0.2f}, {1.4f, 0.08f, 1.85f}, 0.03f, kNavy);
  for (const float x : {-1.0f, 1.0f}) {
    mesh.Box({0.58f * x, 0.66f, 2.04f}, {0.34f, 0.14f, 0.05f}, kClimbable);
    for (const float z : {-1.3f, 1.3f}) {
      // The hub ends at 0.96, just outside the tyre's 0.94, or the tyre would cover it.
      mesh.Cylinder({0.68f * x, 0.34f, z}, {0.94f * x, 0.34f, z}, 0.34f, kInk, 12)
          .Cylinder({0.9f * x, 0.34f, z}, {0.96f * x, 0.34f, z}, 0.17f, kSteel, 8);
    }
  }
  return mesh.Build("Patrol car");
}

}  // namespace content::things
