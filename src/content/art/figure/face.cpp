/*
 * Shapes the head and its features on a form whose outline depends on the physique. Features are
 * planned as flat x and height, and OnFace bends each point onto the skull with a lift that
 * decides which one lies in front. Ribbon does this for strips such as mouth, brow and cheek.
 * SculptHead puts the eyes last, in a material of their own, and binds them to the sockets that
 * the body code creates from EyeCenter.
 */
#include "content/art/figure/face.h"

#include "content/art/shader_files.h"
#include "engine/render/material.h"

namespace content {
namespace {

constexpr float kEyeSpacing = 0.047f;
constexpr Vec2 kEyeRadii{0.024f, 0.0245f};

// The front of the head fills the accessory texture; the back takes its empty bottom edge.
Vec2 FaceUv(Vec3 point) {
  // Both axes span 0.24, x from -0.12 to 0.12 and height from 1.52 to 1.76, so a square texture is
  // not stretched.
  return {0.5f + point.x / 0.24f, point.z > 0 ? InverseLerp(1.52f, 1.76f, point.y) : 0};
}

bool IsScalp(float height, float degrees) {
  // Degrees away from the front, the same on both sides. The hairline drops in steps from forehead
  // to temple to nape.
  const float round = std::abs(DeltaAngle(0, degrees));
  return height > (round < 50 ? 1.75f : round < 105 ? 1.67f : 1.58f);
}

void SculptSkull(Sculptor& sculptor, const Form& head) {
  sculptor.Sheet(
      {head.sides, static_cast<int>(head.sections.size()), true},
      [&](int column, int row) {
        const Vec3 point = head.Surface(head.sections[row].at, head.AngleOfColumn(column));
        return Sculptor::Point{point, On(Bone::Head), FaceUv(point)};
      },
      [&](int column, int row) {
        // A cell has one colour, so it is judged by its middle column rather than by an edge,
        // which keeps the hairline symmetrical.
        return IsScalp(head.sections[row].at, head.AngleOfColumn(column + 0.5f)) ? Dyed(SkinDye::Fuzz)
                                                                                 : kSkin;
      });
}

void SculptNose(Sculptor& sculptor, const Form& head, const Physique& p) {
  const float tip = 1.615f + 0.011f * (p.noseUp - p.noseDown),
              width = 0.0135f + 0.003f * p.male + 0.011f * p.noseWidth;
  const auto knot = [&](float height, float lift, float radius) {
    return Sculptor::Knot{OnFace(head, {0, height}, lift), radius};
  };
  // The ends have radius 0 and close the strand. Without a bridge the upper knots sink below the
  // skin, but a radius of 0.009 at 1.638 still shows.
  sculptor.Strand({knot(tip - 0.013f, 0, 0), knot(tip - 0.008f, 0.004f + 0.004f * p.noseDown, width * 0.85f),
                   knot(tip + 0.003f, 0.005f + 0.006f * p.noseUp, width),
                   knot(1.638f, -0.002f + 0.014f * p.noseBridge, 0.009f),
                   knot(1.668f, -0.003f + 0.004f * p.noseBridge, 0)},
                  On(Bone::Head), Dyed(SkinDye::Blush), 6);
}

void SculptEar(Sculptor& sculptor, const Physique& p) {
  const Vec3 tip = Vec3{0.125f, 1.672f, -0.008f} + Vec3{0.04f, 0.045f, -0.025f} * p.earTips;
  sculptor.Strand({{{0.106f, 1.608f, 0.004f}, 0},
                   {{0.112f, 1.62f, 0.002f}, 0.015f},
                   {{0.119f, 1.655f, -0.003f}, 0.021f},
                   {tip, 0}},
                  On(Bone::Head), kSkin, 5, {0.6f, 0, 0.8f}, 0.55f);
}

void SculptMouth(Sculptor& sculptor, const Form& head, const Physique& p) {
  const float halfWidth = 0.028f + 0.003f * p.male + 0.014f * p.mouthWide, fullness = 1 - 0.65f * p.mouthThin;
  // A smile whose edges lie `above` and `below` its line in the middle, and meet at the corners.
  const auto smile = [&](float width, float above, float below, float lift, Color paint) {
    Ribbon(sculptor, head, 6, lift, paint, [&](float u) {
      // With u * width as the real distance from the middle, layers of different widths follow one
      // curve. 1.04 rather than 1 leaves the corners slightly open, so the end cells don't
      // collapse.
      const float line = kMouthLevel + 0.008f * u * u * width * width, open = (1.04f - u * u) * fullness;
      return Vec3{u * halfWidth * width, line - below * open, line + above * open};
    });
  };
  // Lips, dark opening and teeth, each narrower and 0.001 further out than the one before.
  smile(1.08f, 0.0045f, 0.0165f, 0.002f, Dyed(SkinDye::Lips));
  smile(1, 0.002f, 0.0115f, 0.003f, Rgb(0x5A1E2A));
  smile(0.8f, 0.0012f, 0.005f, 0.004f, kWhite);
}

void SculptBrow(Sculptor& sculptor, const Form& head, const Physique& p) {
  const float thickness = 0.0055f + 0.003f * p.male + 0.009f * p.brows;
  Ribbon(sculptor, head, 4, 0.003f, Dyed(SkinDye::Brow), [&](float u) {
    const float line = 1.699f - 0.006f * u * u - 0.001f * u;
    // Tapers outward: 1.2 times the thickness at the nose, where u is -1, and half of it at the
    // far end.
    return Vec3{kEyeSpacing + 0.002f + u * 0.025f, line, line + thickness * (0.85f - 0.35f * u)};
  });
}

// From the eye's centre, for the right eye: the angle runs from its outer corner over the top.
Vec2 EyeOutline(const Physique& p, float degrees) {
  const Vec2 round{std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
  // Dividing by the larger part pushes the circle out to a square. At most 0.8 of that is mixed in
  // below, so corners stay soft.
  const Vec2 square = round / std::max(std::abs(round.x), std::abs(round.y)) * Vec2{1, 0.8f};
  Vec2 point = Lerp(round, square, p.eyeSquare * 0.8f) * kEyeRadii;
  point.y *= point.y < 0 ? 0.85f : 1;
  // A tilt about the centre: with eyeUp at 1 the outer corner, at x = 0.024, rises by 0.0084 and
  // the inner one sinks as much.
  point.y += point.x * 0.35f * (p.eyeUp - p.eyeDown);
  return point;
}

void SculptLashes(Sculptor& sculptor, const Form& head, const Physique& p) {
  constexpr float kAngles[] = {180, 150, 120, 90, 60, 30, 0};
  const auto pointAt = [&](int column, int row) {
    const Vec2 lid = EyeOutline(p, kAngles[column]);
    // Column 5 stands at 30 degrees and alone gets the long flick. With full lashes it is about
    // 0.0137 wide, against 0.0027 without.
    const float outer = column / 6.0f, flick = column == 5 ? 0.011f : 0.004f * outer;
    // The inner row lies within the outline to overlap the rim of the eye, leaving no gap.
    const float width = row == 0 ? -0.0015f : 0.001f + 0.002f * outer + flick * p.lashes;
    const Vec2 place = Vec2{kEyeSpacing, kEyeLevel} + lid + Normalized(lid) * width;
    return Sculptor::Point{OnFace(head, place, 0.0045f), On(kRightSocket)};
  };
  sculptor.Sheet({static_cast<int>(std::size(kAngles)), 2}, pointAt, Dyed(SkinDye::Lash));
}

void SculptCheek(Sculptor& sculptor, const Form& head) {
  Ribbon(sculptor, head, 4, 0.0015f, Dyed(SkinDye::Blush), [](float u) {
    // 1.08 keeps the root above zero and the ends blunt.
    const float half = 0.0095f * std::sqrt(1.08f - u * u);
    return Vec3{0.064f + u * 0.016f, 1.611f - half, 1.611f + half};
  });
}

void SculptEye(Sculptor& sculptor, const Form& head, const Physique& p, float side) {
  constexpr int kSides = 12;
  const auto pointAt = [&](int column, int row) {
    // Row 1 is the centre repeated, which makes a fan. The left eye flips x and also runs its
    // angle backward; flipping alone would reverse the winding and turn the eye to face inward.
    const Vec2 offset = row == 0 ? EyeOutline(p, side * column * 360 / kSides) * Vec2{side, 1} : Vec2{};
    return Sculptor::Point{
        OnFace(head, Vec2{side * kEyeSpacing, kEyeLevel} + offset, row == 0 ? 0.003f : 0.005f),
        On(side < 0 ? kLeftSocket : kRightSocket), offset / kEyeRadii.x + Vec2{side * 0.08f, 0}};
  };
  sculptor.Sheet({kSides, 2, true}, pointAt, kWhite);
}

}  // namespace

Vec3 OnFace(const Form& head, Vec2 place, float lift) {
  const Form::Section section = head.SectionAt(place.y);
  // Solves the form's outline for the angle at a given x. Roundness is undone by its inverse
  // power, and the cap at 1 keeps asin valid beyond the edge, where the point ends up at 90
  // degrees to the side. Half the width at a roundness of 1 gives 30 degrees.
  const float sine = std::pow(std::min(std::abs(place.x) / section.halfWidth, 1.0f), 1 / head.roundness);
  return head.Surface(place.y, Sign(place.x) * std::asin(sine) * kRadToDeg, lift);
}

// Uses the default head whatever the physique, so that one set of bind poses fits every figure.
Vec3 EyeCenter(float side) { return OnFace(HeadForm({}), {side * kEyeSpacing, kEyeLevel}, 0); }

void Ribbon(Sculptor& sculptor, const Form& head, int cells, float lift, Color paint,
            const std::function<Vec3(float)>& edgesAt, SkinWeights skin) {
  const auto pointAt = [&](int column, int row) {
    // edgesAt gets u from -1 to 1 and returns x, lower height and upper height. Four cells ask for
    // -1, -0.5, 0, 0.5 and 1; `cells` must not be 0.
    const Vec3 edges = edgesAt(2.0f * column / cells - 1);
    return Sculptor::Point{OnFace(head, {edges.x, edges[1 + row]}, lift), skin};
  };
  sculptor.Sheet({cells + 1, 2}, pointAt, paint);
}

void SculptHead(Sculptor& sculptor, const Physique& physique) {
  const Form head = HeadForm(physique);
  SculptSkull(sculptor, head);
  SculptNose(sculptor, head, physique);
  SculptMouth(sculptor, head, physique);
  sculptor.Mirrored([&] {
    SculptEar(sculptor, physique);
    SculptBrow(sculptor, head, physique);
    SculptLashes(sculptor, head, physique);
    SculptCheek(sculptor, head);
  });
  // What is sculpted from here on belongs to the second material, so skin parts have to come
  // before this.
  sculptor.NextMaterial();
  for (const float side : {-1.0f, 1.0f}) SculptEye(sculptor, head, physique, side);
}

MaterialPtr EyeMaterial(Color iris) {
  const MaterialPtr material = Material::Lit("Figure_Eyes");
  material->surface.perPixel = embedded::ContentShader("eye.glsl");
  // Both rings derive from the one iris colour, lighter inside and darker outside.
  material->SetColor("_InnerColor", Lerp(iris, kWhite, 0.3f));
  material->SetColor("_OuterColor", iris.Shaded(0.75f));
  material->SetColor("_PupilColor", Rgb(0x15101F));
  material->SetColor("_ScleraColor", kWhite);
  material->SetFloat("_PupilSize", 0.55f);
  material->SetFloat("_IrisSize", 0.74f);
  material->SetFloat("_OuterIrisColorSharpness", 0.8f);
  material->SetFloat("_InnerIrisColorShapness", 0.3f);
  material->SetVector("_InnerIrisColorOffset", {0, -0.3f, 0, 0});
  return material;
}

}  // namespace content
