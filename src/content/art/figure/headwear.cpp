/*
 * Builds hats, glasses and other things worn on the head from simple shapes. A plain builder draws
 * around a convenient origin, and the wrapper it is passed to sets that origin, mirrors it if need
 * be and fixes the result to the head bone. The physique is not used, so one size has to clear
 * each head and its hair. The eye patch alone is drawn on the face itself.
 */
#include "content/art/figure/face.h"
#include "content/art/figure/garments.h"

namespace content::garments {
namespace {

using Profile = std::vector<Vec2>;

// At the hat line, 1.718, the head's half-width is about 0.107; the bob, 0.024 thick, brings it to
// 0.131.
constexpr float kBrim = 0.134f;  // The radius that clears a head with hair on it.
// The face at eye level reaches about 0.127 forward, so lenses stand clear of it.
constexpr float kLensDepth = 0.142f;

// Builds round the line where a hat meets the head, which is oval and tipped back.
template <void (*Build)(MeshBuilder&)>
void Hat(Sculptor& s, const Physique&) {
  MeshBuilder shapes;
  // Heights in a hat's builder count from 1.718. The stretch in depth turns the brim's 0.134 into
  // about 0.146 from front to back.
  Build(shapes.At({0, 1.718f, 0.004f}, Euler(-9, 0, 0), {1, 1, 1.09f}));
  s.Solid(shapes, Bone::Head);
}

// Builds round the middle of the head, level with the eyes.
template <void (*Build)(MeshBuilder&)>
void Accessory(Sculptor& s, const Physique&) {
  MeshBuilder shapes;
  // Heights count from the eyes here: -0.052 for an earring is 1.603 on the head.
  Build(shapes.At({0, kEyeLevel, 0}));
  s.Solid(shapes, Bone::Head);
}

// The same for the right half of something symmetrical.
template <void (*Build)(MeshBuilder&)>
void Pair(Sculptor& s, const Physique& p) {
  // The builder draws one side only; whatever should join across the middle must reach x = 0.
  s.Mirrored([&] { Accessory<Build>(s, p); });
}

// A profile lists radius and height, from the bottom edge up.
void Turn(MeshBuilder& b, const Profile& profile, Color paint) { b.Lathe(kZero, kUp, profile, paint, 12); }

// The height stretches the curve but leaves the brim's radius alone, so a dome of any height fits
// the same head. The first point lies inwards and closes the underside.
void Dome(MeshBuilder& b, float height, Color paint) {
  Turn(b,
       {{0.1f, 0},
        {kBrim, 0},
        {kBrim - 0.004f, height * 0.42f},
        {0.104f, height * 0.76f},
        {0.058f, height * 0.95f},
        {0, height}},
       paint);
}

// Stands 0.005 outside a dome's brim so that it isn't buried in it. Both ends turn in to 0.11,
// which hides the edges.
void HatBand(MeshBuilder& b, float low, float high, Color paint) {
  Turn(b, {{0.11f, low}, {kBrim + 0.005f, low}, {kBrim + 0.004f, high}, {0.11f, high}}, paint);
}

// A flattened ball, mostly inside the hat: it reaches 0.218 forward, and 0.084 of that shows
// beyond the brim.
void Peak(MeshBuilder& b, Color paint) { b.Ball({0, 0.002f, 0.11f}, {0.112f, 0.012f, 0.108f}, paint, 10); }

void Cap(MeshBuilder& b) {
  Dome(b, 0.118f, kMain);
  Peak(b, kTrim);
  b.Ball({0, 0.055f, 0.12f}, {0.028f, 0.024f, 0.01f}, kPanel, 6);
}

void PoliceCap(MeshBuilder& b) {
  HatBand(b, 0, 0.04f, kTrim);
  // The top begins where the band ends, at 0.04, and flares out before it closes.
  Turn(b, {{kBrim, 0.04f}, {0.165f, 0.088f}, {0.15f, 0.104f}, {0, 0.122f}}, kMain);
  Peak(b, kPanel);
  b.Ball({0, 0.058f, 0.148f}, {0.022f, 0.027f, 0.01f}, kAccent, 6);
}

void TopHat(MeshBuilder& b) {
  Turn(b,
       {{0.1f, 0},
        {0.195f, 0.006f},
        {0.195f, 0.016f},
        {0.13f, 0.014f},
        {0.13f, 0.014f},
        {0.142f, 0.23f},
        {0.142f, 0.23f},
        {0, 0.23f}},
       kMain);
  // The crown has widened to about 0.133 at the band's upper edge, still inside the band's 0.138.
  HatBand(b, 0.014f, 0.06f, kTrim);
}

void Beanie(MeshBuilder& b) {
  Dome(b, 0.14f, kMain);
  HatBand(b, -0.006f, 0.04f, kTrim);
  // The ball's underside, at 0.126, sinks into the dome's top at 0.14.
  b.Ball({0, 0.16f, 0}, 0.034f, kPanel, 6);
}

void CowboyHat(MeshBuilder& b) {
  // The rim of the brim curls up to 0.035. The middle of the crown, 0.13, is lower than the 0.155
  // around it and makes the dent.
  Turn(b,
       {{0.1f, 0},
        {0.19f, 0},
        {0.245f, 0.035f},
        {0.185f, 0.012f},
        {0.132f, 0.012f},
        {0.132f, 0.012f},
        {0.112f, 0.14f},
        {0.07f, 0.155f},
        {0, 0.13f}},
       kMain);
  HatBand(b, 0.012f, 0.036f, kTrim);
}

void Crown(MeshBuilder& b) {
  HatBand(b, 0.012f, 0.055f, kMain);
  for (int i = 0; i < 6; ++i) {
    const Vec3 out = Yaw(i * 60.0f) * kForward;
    // The points start at 0.05, just under the band's top edge of 0.055, so there is no gap. The
    // balls sit at the band's own radius and stay half sunk.
    b.Cone(out * 0.118f + kUp * 0.05f, out * 0.145f + kUp * 0.14f, 0.03f, 0, kMain, 4);
    b.Ball(out * 0.139f + kUp * 0.034f, 0.014f, kTrim, 4);
  }
}

void PartyHat(MeshBuilder& b) {
  // Starts 0.07 above the hat line and so perches on the crown of the head. The three runs share
  // their end points; only the paint changes.
  Turn(b, {{0.08f, 0.07f}, {0.054f, 0.15f}}, kMain);
  Turn(b, {{0.054f, 0.15f}, {0.034f, 0.21f}}, kTrim);
  Turn(b, {{0.034f, 0.21f}, {0, 0.3f}}, kMain);
  b.Ball({0, 0.3f, 0}, 0.024f, kPanel, 6);
}

void VikingHelmet(MeshBuilder& b) {
  Dome(b, 0.215f, kMain);
  HatBand(b, -0.002f, 0.03f, kTrim);
  // Hat doesn't mirror, so both horns are drawn here. A ball as thick as the two cones fills the
  // bend between them.
  for (const float side : {-1.0f, 1.0f}) {
    const Vec3 bend{side * 0.195f, 0.1f, 0};
    b.Cone({side * 0.11f, 0.065f, 0}, bend, 0.036f, 0.027f, kPanel, 6).Ball(bend, 0.027f, kPanel, 6);
    b.Cone(bend, {side * 0.205f, 0.205f, 0.01f}, 0.027f, 0, kPanel, 6);
  }
}

void Headband(MeshBuilder& b) { HatBand(b, -0.004f, 0.026f, kMain); }

// The right half of a band over the top of the head.
void Arch(MeshBuilder& b, float thickness, Color paint) {
  // A point on an oval: 0 degrees is the top, at height 0.168, and 90 the side, at x = 0.138.
  const auto at = [](float degrees) { return Euler(0, 0, -degrees) * kUp * Vec3{0.138f, 0.168f, 0}; };
  // Each beam spans 24 degrees but starts 22 after the last, so they overlap by 2. The first
  // starts at -1, across the middle, and meets its mirror image.
  for (int step = 0; step < 4; ++step) b.Beam(at(step * 22.0f - 1), at(step * 22.0f + 23), thickness, paint);
}

void Headphones(MeshBuilder& b) {
  Arch(b, 0.022f, kMain);
  // The cup reaches from 0.11 to 0.142 and swallows the end of the arch near 0.138.
  b.Cylinder({0.11f, -0.01f, 0}, {0.142f, -0.01f, 0}, 0.05f, kMain, 8);
  b.Cone({0.142f, -0.01f, 0}, {0.162f, -0.01f, 0}, 0.044f, 0.03f, kTrim, 8);
}

void CatEars(MeshBuilder& b) {
  Arch(b, 0.014f, kMain);
  b.Prism({{0.028f, 0.155f}, {0.112f, 0.24f}, {0.122f, 0.09f}}, 0.024f, kMain);
  // The inner ear is moved forward so that it shows on the front of the outer one.
  b.Prism({{0.055f, 0.155f}, {0.103f, 0.208f}, {0.108f, 0.12f}}, 0.004f, kTrim, {0, 0, 0.013f});
}

void Antenna(MeshBuilder& b) {
  b.Cone({0.12f, -0.01f, 0}, {0.165f, -0.01f, 0}, 0.05f, 0.036f, kMain, 8);
  b.Beam({0.15f, 0, 0}, {0.16f, 0.17f, -0.03f}, 0.009f, kMain).Ball({0.16f, 0.18f, -0.03f}, 0.021f, kTrim, 6);
}

// A case round the whole head, with a face on its screen.
void RobotHead(MeshBuilder& b) {
  b.BevelBox({0, 0.012f, 0.012f}, {0.27f, 0.3f, 0.29f}, 0.04f, kMain);
  b.BevelBox({0, 0.008f, 0.15f}, {0.205f, 0.19f, 0.03f}, 0.014f, kTrim);
  // A parabola: the mouth is at -0.052 in the middle and about -0.031 at its corners, 0.048 out.
  // Two beams a side follow it and overlap by 0.002.
  const auto smile = [](float x) { return Vec3{x, -0.052f + 9 * x * x, 0.164f}; };
  for (const float side : {-1.0f, 1.0f}) {
    b.Ball({side * 0.048f, 0.035f, 0.165f}, {0.021f, 0.031f, 0.004f}, kPanel, 8);
    b.Beam(smile(0), smile(side * 0.026f), 0.011f, kPanel)
        .Beam(smile(side * 0.024f), smile(side * 0.048f), 0.011f, kPanel);
  }
}

// The right half of the bridge, and the arm to the ear.
void Frame(MeshBuilder& b) {
  // Starts at the middle so that the mirrored halves form one bridge.
  b.Beam({0, 0.012f, kLensDepth}, {0.02f, 0.01f, kLensDepth}, 0.007f, kMain);
  b.Beam({0.078f, 0.012f, kLensDepth}, {0.112f, 0.014f, 0.085f}, 0.007f, kMain);
  b.Beam({0.112f, 0.014f, 0.085f}, {0.119f, 0.016f, 0}, 0.007f, kMain);
}

void Sunglasses(MeshBuilder& b) {
  Frame(b);
  b.Prism({{0.01f, 0.028f}, {0.088f, 0.03f}, {0.078f, -0.018f}, {0.05f, -0.028f}, {0.02f, -0.02f}}, 0.006f,
          kMain, {0, 0, kLensDepth});
  // The lens is smaller than the rim but thicker, 0.009 against 0.006, so it shows through instead
  // of lying hidden inside.
  b.Prism({{0.018f, 0.02f}, {0.079f, 0.022f}, {0.072f, -0.013f}, {0.05f, -0.021f}, {0.025f, -0.015f}}, 0.009f,
          kTrim, {0, 0, kLensDepth});
}

void RoundGlasses(MeshBuilder& b) {
  Frame(b);
  // The profile ends where it began, which makes a closed ring with an open middle.
  b.Lathe({0.048f, 0, kLensDepth}, kForward,
          {{0.03f, 0.003f}, {0.033f, -0.004f}, {0.037f, 0.003f}, {0.03f, 0.003f}}, kMain, 10);
}

void StarGlasses(MeshBuilder& b) {
  constexpr Vec3 kCenter{0.05f, 0, kLensDepth};
  Frame(b);
  // Five triangles, 72 degrees apart. The corner at 36 of one is the corner at -36 of the one
  // before, so the star has no gaps at its notches.
  for (int i = 0; i < 5; ++i) {
    const auto at = [&](float turn, float radius) {
      return Vec2(Euler(0, 0, -72.0f * i - turn) * kUp * radius);
    };
    b.Prism({at(-36, 0.028f), at(0, 0.054f), at(36, 0.028f)}, 0.006f, kMain, kCenter);
  }
  // Fills the middle that the triangles leave open; its radius of 0.029 just covers their inner
  // corners at 0.028.
  b.Cylinder(kCenter + kBack * 0.004f, kCenter + kForward * 0.005f, 0.029f, kTrim, 8);
}

void Earrings(MeshBuilder& b) { b.Ball({0.116f, -0.052f, 0.006f}, 0.009f, kMain, 4); }

void EyePatch(Sculptor& s, const Physique&) {
  const Form head = HeadForm({.male = 1});
  Ribbon(s, head, 6, 0.011f, kMain, [](float u) {
    // The 1.1 keeps the ends from closing to a point: half the height is about 0.033 in the middle
    // and 0.01 at either end.
    const float half = 0.031f * std::sqrt(1.1f - u * u);
    return Vec3{0.047f + u * 0.031f, kEyeLevel - half, kEyeLevel + half};
  });
  // The strap lies at 0.007, under the patch at 0.011. It slants from about 1.73 on one side to
  // 1.65 on the other.
  Ribbon(s, head, 10, 0.007f, kTrim, [](float u) {
    return Vec3{u * 0.108f, 1.683f - u * 0.04f, 1.692f - u * 0.04f};
  });
}

}  // namespace

// The wrapper decides where a builder's zero is: the same shape sits 0.063 higher through Hat than
// through Pair or Accessory.
const Garment kCap{"Cap", Hat<Cap>}, kPoliceCap{"PoliceCap", Hat<PoliceCap>}, kTopHat{"TopHat", Hat<TopHat>};
const Garment kBeanie{"Beanie", Hat<Beanie>}, kCowboyHat{"CowboyHat", Hat<CowboyHat>};
const Garment kCrown{"Crown", Hat<Crown>}, kPartyHat{"PartyHat", Hat<PartyHat>};
const Garment kVikingHelmet{"VikingHelmet", Hat<VikingHelmet>}, kHeadband{"Headband", Hat<Headband>};
const Garment kHeadphones{"Headphones", Pair<Headphones>}, kCatEars{"CatEars", Pair<CatEars>};
const Garment kRobotHead{"RobotHead", Accessory<RobotHead>};
const Garment kAntenna{"Antenna", Pair<Antenna>}, kEarrings{"Earrings", Pair<Earrings>};
const Garment kSunglasses{"Sunglasses", Pair<Sunglasses>}, kRoundGlasses{"RoundGlasses", Pair<RoundGlasses>};
const Garment kStarGlasses{"StarGlasses", Pair<StarGlasses>}, kEyePatch{"EyePatch", EyePatch};

}  // namespace content::garments
