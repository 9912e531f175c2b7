/*
 * Sculpts hair and beards in the head form's terms, as angles from the front and heights. The full
 * styles begin with a scalp and add strands or balls to it, while the fringes add only locks and
 * count on another garment for the rest. Scalps and locks use a fixed head whoever wears them;
 * beards and moustaches follow the wearer's physique, because they must meet the real jaw and
 * mouth.
 */
#include "content/art/figure/face.h"
#include "content/art/figure/garments.h"

namespace content::garments {
namespace {

// The height of the widest section in HeadForm.
constexpr float kWidest = 1.68f;  // Long hair hangs straight down from here.
constexpr float kThickness = 0.014f;

// Where the hair ends, from the brow round to the nape in equal steps.
using Hairline = std::array<float, 9>;
// Entries are 22.5 degrees apart: the first is the front, the fifth the side and the last the
// back. Both sides of the head share them.
constexpr Hairline kShortLine{1.745f, 1.745f, 1.73f, 1.655f, 1.678f, 1.63f, 1.595f, 1.58f, 1.575f};

// Every other strip or lock is a tenth darker, so that neighbours stand apart.
Color Streak(int index) { return Dyed(1, index % 2 ? 0.9f : 1); }

void Scalp(Sculptor& s, const Hairline& hairline, bool hangs, float thickness = kThickness) {
  // The first two rows share the hairline's height, one under the skin and one above it, which
  // gives the edge its thickness. The last row is the top of the head, where the columns meet.
  constexpr float kRows[] = {0, 0, 0.3f, 0.55f, 0.76f, 0.92f, 1};
  const Form head = HeadForm({.male = 1});
  const auto pointAt = [&](int column, int row) {
    // Column 8 is the front, at 0 degrees. Columns 7 and 9 both read entry 1, and so on round to
    // column 0, the back, with entry 8.
    const float height = Lerp(hairline[std::abs(column - 8)], kHeadTop, kRows[row]),
                degrees = column * 22.5f - 180;
    if (row == 0)
      return Sculptor::Point{head.Surface(std::max(height, 1.55f), degrees, -0.012f), On(Bone::Head)};
    // Below the widest level, hanging hair takes its point from that level and only drops it: an
    // edge at 1.545 uses the outline at 1.68, 0.135 higher, and so doesn't follow the jaw inwards.
    const Vec3 point = head.Surface(hangs ? std::max(height, kWidest) : height, degrees, thickness);
    return Sculptor::Point{hangs && height < kWidest ? WithY(point, height) : point, On(Bone::Head)};
  };
  s.Sheet({16, static_cast<int>(std::size(kRows)), true}, pointAt,
          [](int column, int) { return Streak(column); });
}

// A flat lock that lies on the head, between two places given as degrees and height.
void Lock(Sculptor& s, Vec2 root, Vec2 tip, float width, int index) {
  const Form head = HeadForm({});
  // Places are mixed as angle and height, not as points in space, so the lock curves with the
  // head. An end at 170 and another at -170 would send it round through the face.
  const auto knot = [&](float along, float lift, float radius) {
    const Vec2 place = Lerp(root, tip, along);
    return Sculptor::Knot{head.Surface(place.y, place.x, lift), radius};
  };
  s.Strand({knot(0, 0.006f, width * 0.5f), knot(0.3f, 0.016f, width), knot(0.65f, 0.014f, width * 0.85f),
            knot(1, 0.008f, 0)},
           On(Bone::Head), Streak(index), 4, Yaw(tip.x) * Vec3{0, 0.5f, 1}, 0.45f);
}

void Crop(Sculptor& s, const Physique&) { Scalp(s, kShortLine, false); }

void Bob(Sculptor& s, const Physique&) {
  Scalp(s, {1.745f, 1.745f, 1.72f, 1.56f, 1.55f, 1.545f, 1.545f, 1.545f, 1.545f}, true, 0.024f);
}

void LongHair(Sculptor& s, const Physique& p) {
  Bob(s, p);
  // Starts within the bob, which hides its root. The share of 0.3 for the chest keeps the lower
  // hair from swinging wholly with the head.
  s.Strand({{{0, 1.64f, -0.07f}, 0.11f},
            {{0, 1.52f, -0.095f}, 0.115f},
            {{0, 1.4f, -0.125f}, 0.095f},
            {{0, 1.32f, -0.13f}, 0}},
           Between(Bone::Head, Bone::Chest, 0.3f), Dyed(1, 0.95f), 8, kForward, 0.42f);
}

void Ponytail(Sculptor& s, const Physique& p) {
  Crop(s, p);
  s.Strand({{{0, 1.725f, -0.11f}, 0.028f}, {{0, 1.74f, -0.148f}, 0.026f}}, On(Bone::Head), kTrim, 6, kRight);
  // The tail starts inside the tie, which spans -0.11 to -0.148 in depth, so the joint is covered.
  s.Strand({{{0, 1.735f, -0.135f}, 0.02f},
            {{0, 1.745f, -0.185f}, 0.044f},
            {{0, 1.68f, -0.225f}, 0.05f},
            {{0, 1.58f, -0.21f}, 0.035f},
            {{0, 1.49f, -0.22f}, 0}},
           On(Bone::Head), kMain, 6, kRight);
}

void Bun(Sculptor& s, const Physique& p) {
  Crop(s, p);
  MeshBuilder bun;
  // The ball's lowest point, 1.792, lies below the top of the tie at 1.818, so the two overlap.
  bun.Ball({0, 1.85f, -0.05f}, 0.058f, kMain, 8)
      .Cylinder({0, 1.79f, -0.03f}, {0, 1.818f, -0.04f}, 0.046f, kTrim, 8);
  s.Solid(bun, Bone::Head);
}

void Afro(Sculptor& s, const Physique& p) {
  Crop(s, p);
  MeshBuilder curls;
  curls.Ball({0, 1.785f, -0.03f}, {0.15f, 0.125f, 0.15f}, kMain, 10);
  // Five smaller balls break up the outline. None lies between 285 and 75 degrees, which leaves
  // the face free.
  for (const float degrees : {75, 130, 180, 230, 285})
    curls.Ball(Vec3{0, 1.725f, -0.02f} + Yaw(degrees) * kForward * 0.1f, 0.072f, Dyed(1, 0.9f), 6);
  s.Solid(curls, Bone::Head);
}

void SweptFringe(Sculptor& s, const Physique&) {
  Lock(s, {-35, 1.79f}, {18, 1.712f}, 0.034f, 0);
  Lock(s, {-10, 1.793f}, {52, 1.695f}, 0.036f, 1);
  Lock(s, {30, 1.79f}, {72, 1.64f}, 0.028f, 0);
  Lock(s, {-38, 1.785f}, {-66, 1.65f}, 0.03f, 1);
}

void Bangs(Sculptor& s, const Physique&) {
  // Tips spread wider than roots, 25 degrees against 20, and the square lowers the outer ones:
  // 1.708 in the middle, 1.684 at the ends.
  for (int i = -2; i <= 2; ++i)
    Lock(s, {i * 20.0f, 1.79f}, {i * 25.0f, 1.708f - 0.006f * i * i}, 0.034f, i + 2);
}

void Spikes(Sculptor& s, const Physique&) {
  constexpr Vec2 kRoots[] = {{0, 1.765f},  {-42, 1.76f},  {42, 1.76f},   {-70, 1.785f},
                             {70, 1.785f}, {180, 1.788f}, {130, 1.755f}, {-130, 1.755f}};
  int index = 0;
  for (const Vec2 root : kRoots) {
    // The base is sunk 0.006 into the skin so that no open end shows; the spike then rises by
    // 0.075 and leans away from the middle.
    const Vec3 base = HeadForm({}).Surface(root.y, root.x, -0.006f), out = Yaw(root.x) * kForward;
    s.Strand({{base, 0.042f},
              {base + out * 0.006f + kUp * 0.035f, 0.03f},
              {base + out * 0.016f + Vec3{0.006f, 0.075f, 0}, 0}},
             On(Bone::Head), Streak(index++), 4);
  }
  Lock(s, {-5, 1.78f}, {22, 1.715f}, 0.026f, 0);
  Lock(s, {-20, 1.78f}, {-14, 1.718f}, 0.024f, 1);
}

void Quiff(Sculptor& s, const Physique&) {
  s.Strand({{{0, 1.785f, -0.05f}, 0.04f},
            {{0, 1.8f, 0.03f}, 0.07f},
            {{0, 1.795f, 0.105f}, 0.068f},
            {{0.005f, 1.81f, 0.15f}, 0.04f},
            {{0.01f, 1.835f, 0.165f}, 0}},
           On(Bone::Head), kMain, 8, kUp, 0.62f);
}

void Moustache(Sculptor& s, const Physique& p) {
  const Form head = HeadForm(p);
  // The moustache widens with the mouth: at a `mouthWide` of 1 its tips go from 0.056 to about
  // 0.073. The knot at 0 stays put, so the mirrored halves still meet.
  const float reach = 1 + 0.3f * p.mouthWide;
  const auto knot = [&](float x, float y, float radius) {
    return Sculptor::Knot{OnFace(head, {x * reach, y}, 0.006f), radius};
  };
  s.Mirrored([&] {
    s.Strand({knot(0, 1.594f, 0.005f), knot(0.018f, 1.592f, 0.011f), knot(0.04f, 1.589f, 0.007f),
              knot(0.056f, 1.602f, 0)},
             On(Bone::Head), kMain);
  });
}

void Beard(Sculptor& s, const Physique& p) {
  constexpr float kTops[] = {1.552f, 1.556f, 1.59f, 1.612f, 1.66f};  // From the chin to the ear.
  const Form head = HeadForm(p);
  const auto pointAt = [&](int column, int row) {
    // Nine columns, 20 degrees apart, with the chin at column 4. The beard reaches 80 degrees to
    // each side.
    const int step = std::abs(column - 4);
    const float degrees = (column - 4) * 20.0f, top = kTops[step];
    // From the skin under the jaw, out over a bulge and back to a thin upper edge. The bulge
    // shrinks from 0.03 at the chin to 0.01 at the ends. At the chin the upper rows are at 1.548,
    // 1.553 and 1.555: still rising, and below the mouth at 1.574.
    const Vec3 rows[] = {head.Surface(1.517f, degrees), head.Surface(1.522f, degrees, 0.03f - 0.005f * step),
                         head.Surface(1.548f, degrees, 0.015f),
                         head.Surface(std::min(top, 1.59f) + 0.001f, degrees, 0.008f),
                         head.Surface(top + 0.003f, degrees, 0.001f)};
    return Sculptor::Point{rows[row], On(Bone::Head)};
  };
  s.Sheet({9, 5}, pointAt, kMain);
  Moustache(s, p);
}

void DoubleChin(Sculptor& s, const Physique&) {
  MeshBuilder chin;
  // Painted with the skin's dye rather than a garment tint, so it matches the wearer.
  s.Solid(chin.Ball({0, 1.535f, 0.025f}, {0.082f, 0.043f, 0.076f}, kSkin), Bone::Head);
}

}  // namespace

const Garment kDoubleChin{"DoubleChin", DoubleChin};
const Garment kCrop{"Crop", Crop}, kBob{"Bob", Bob}, kLongHair{"LongHair", LongHair};
const Garment kPonytail{"Ponytail", Ponytail}, kBun{"Bun", Bun}, kAfro{"Afro", Afro};
const Garment kSpikes{"Spikes", Spikes}, kSweptFringe{"SweptFringe", SweptFringe};
const Garment kBangs{"Bangs", Bangs}, kQuiff{"Quiff", Quiff};
const Garment kBeard{"Beard", Beard}, kMoustache{"Moustache", Moustache};

}  // namespace content::garments
