/*
 * Models the gadgets that characters hold, and the parts that move on them. Most start from
 * WithHandle, which centres an upright grip on the origin, so one hand pose can serve them all;
 * the rest of the gadget is placed relative to that grip. Spring, BoxingGlove and SlingBand are
 * separate meshes because they stretch or move apart from their gadget.
 */
#include "content/art/club/things.h"
#include "content/art/mesh_builder.h"
#include "content/art/palette.h"

namespace content::things {
namespace {

using namespace palette;

constexpr Color kToyBlue = Rgb(0x35A8F0);
constexpr Color kToyRed = Rgb(0xF0404F);
constexpr Color kToyLime = Rgb(0xA6E83C);

// Returned by value, so callers can chain further shapes onto it. Moving the grip would shift
// every gadget built on it in the hand.
MeshBuilder WithHandle(Color color) {
  MeshBuilder mesh;
  mesh.Capsule({0, -0.06f, 0}, {0, 0.06f, 0}, 0.019f, color);
  return mesh;
}

}  // namespace

// Lathe profiles are pairs of radius and distance along the axis. The last radius of 0 closes the
// tip, and the open lower end sits where the grip stops.
MeshPtr Bat() {
  return WithHandle(kInk)
      .Ball({0, -0.08f, 0}, {0.03f, 0.014f, 0.03f}, kWood)
      .Lathe(kZero, kUp,
             {{0.016f, 0.06f}, {0.022f, 0.2f}, {0.04f, 0.38f}, {0.042f, 0.54f}, {0.028f, 0.58f}, {0, 0.59f}},
             kWood)
      .Ring({0, 0.4f, 0}, kUp, 0.04f, 0.012f, kToyRed)
      .Build("Bat");
}

// The open side faces negative z: the base starts at 0.012, and the egg's white and then its yolk
// stand out in front of it.
MeshPtr FryingPan() {
  return WithHandle(kInk)
      .Cylinder({0, 0.06f, 0}, {0, 0.2f, 0}, 0.012f, kGold, 6)
      .Cylinder({0, 0.32f, 0.012f}, {0, 0.32f, 0.024f}, 0.13f, kGold.Shaded(0.8f), 16)
      .Ring({0, 0.32f, 0}, kForward, 0.13f, 0.036f, kGold, 16)
      .Ball({0, 0.32f, 0.01f}, {0.075f, 0.065f, 0.008f}, kWhite)
      .Ball({0.01f, 0.33f, 0.004f}, {0.028f, 0.028f, 0.016f}, kVaultable)
      .Build("Frying pan");
}

MeshPtr WaterGun() {
  return WithHandle(kVaultable)
      .BevelBox({0, 0.085f, 0.05f}, {0.055f, 0.065f, 0.22f}, 0.014f, kToyLime)
      .Capsule({0, 0.145f, -0.01f}, {0, 0.145f, 0.08f}, 0.036f, kToyBlue)
      .Cylinder({0, 0.09f, 0.15f}, {0, 0.09f, 0.25f}, 0.017f, kWhite)
      .Cone({0, 0.09f, 0.25f}, {0, 0.09f, 0.28f}, 0.026f, 0.012f, kVaultable)
      .Build("Water gun");
}

MeshPtr Scanner() {
  return WithHandle(kInk)
      .BevelBox({0, 0.22f, 0}, {0.08f, 0.3f, 0.026f}, 0.01f, kSlate.Shaded(0.6f))
      .Box({0, 0.25f, 0}, {0.055f, 0.13f, 0.03f}, kClimbable)
      .Box({0, 0.12f, 0}, {0.045f, 0.035f, 0.03f}, kBalance)
      .Build("Scanner");
}

MeshPtr SpringGun() {
  return WithHandle(kInk)
      .BevelBox({0, 0.09f, 0.03f}, {0.07f, 0.08f, 0.16f}, 0.016f, kClimbable)
      .Ring({0, 0.09f, 0.11f}, kForward, 0.04f, 0.02f, kToyBlue)
      .Build("Spring gun");
}

// Exactly one unit long from the origin along +z, so a scale on z is the spring's length.
MeshPtr Spring() {
  MeshBuilder mesh;
  constexpr int kZigzags = 12;
  for (int i = 0; i < kZigzags; ++i) {
    const float from = static_cast<float>(i) / kZigzags, to = from + 1.0f / kZigzags;
    // Two mirrored beams form an X. They end at the heights where the next pair begins, so both
    // strands run on unbroken.
    for (const float y : {-0.03f, 0.03f}) mesh.Beam({0, y, from}, {0, -y, to}, 0.012f, kSteel);
  }
  return mesh.Build("Spring");
}

// The cuff begins at the origin, where the glove joins whatever pushes it.
MeshPtr BoxingGlove() {
  return MeshBuilder()
      .Cylinder(kZero, {0, 0, 0.04f}, 0.042f, kWhite)
      .Ball({0, 0.005f, 0.1f}, {0.068f, 0.06f, 0.08f}, kToyRed)
      .Ball({-0.058f, -0.012f, 0.08f}, {0.026f, 0.028f, 0.042f}, kToyRed)
      .Build("Boxing glove");
}

MeshPtr Stamp(bool accepts) {
  const Color ink = accepts ? Rgb(0x2FD866) : kToyRed;
  return WithHandle(kWood)
      .Ball({0, 0.085f, 0}, 0.038f, ink)
      .Cone({0, -0.1f, 0}, {0, -0.06f, 0}, 0.07f, 0.025f, kGold, 14)
      .Cylinder({0, -0.135f, 0}, {0, -0.1f, 0}, 0.075f, ink, 14)
      .Build("Stamp");
}

MeshPtr Trumpet() {
  MeshBuilder mesh;
  // The profile goes out to the rim at 0.3 and then back to the axis at 0.25, which hollows the
  // bell by 0.05.
  mesh.Lathe(
          {0, 0.07f, 0}, kForward,
          {{0.018f, -0.17f}, {0.009f, -0.14f}, {0.012f, 0.14f}, {0.026f, 0.24f}, {0.08f, 0.3f}, {0, 0.25f}},
          kGold, 12)
      .Ring({0, 0.03f, 0.09f}, kRight, 0.04f, 0.016f, kGold)
      .Ring({0, 0.03f, -0.06f}, kRight, 0.04f, 0.016f, kGold);
  for (const float z : {-0.02f, 0.01f, 0.04f}) {
    mesh.Cylinder({0, -0.04f, z}, {0, 0.11f, z}, 0.01f, kGold.Shaded(0.85f), 6)
        .Ball({0, 0.115f, z}, 0.012f, kWhite, 6);
  }
  return mesh.Build("Trumpet");
}

MeshPtr XRayTablet() {
  // The screen's box is 0.002 deeper than the frame's and so shows 0.001 in front of it. Its face
  // still lies 0.002 behind kXRayScreenCentre, which leaves that plane free for the picture.
  const Vec3 back = kXRayScreenCentre + Vec3{0, 0, 0.014f};
  return WithHandle(kInk)
      .BevelBox(back, Vec3(kXRayScreenSize + 0.036f, 0.022f), 0.008f, kPlaster)
      .Box(back, Vec3(kXRayScreenSize, 0.024f), Rgb(0x0B3566))
      .Beam({0, 0.05f, 0}, {-0.04f, 0.05f, 0.014f}, 0.02f, kSteel)
      .Build("X-ray");
}

MeshPtr SlingShot() {
  MeshBuilder mesh = WithHandle(kBark);
  for (const float x : {-0.06f, 0.06f}) {
    mesh.Capsule({0, 0.06f, 0}, {x, 0.11f, 0}, 0.014f, kWood, 6)
        .Capsule({x, 0.11f, 0}, {x, 0.19f, 0}, 0.013f, kWood, 6);
  }
  return mesh.Build("Sling shot");
}

// The ends at 0.06 to either side match the fork tips of SlingShot and have to change with them.
// The strands meet one unit behind, so a scale on z sets how far the band is drawn.
MeshPtr SlingBand() {
  return MeshBuilder()
      .Beam({-0.06f, 0, 0}, kBack, 0.008f, kToyRed)
      .Beam({0.06f, 0, 0}, kBack, 0.008f, kToyRed)
      .Build();
}

}  // namespace content::things
