/*
 * Describes the body as tubes of cross-sections and lays sheets of cells over them. A physique
 * selects the sections; Surface then turns a distance and an angle into a point, and WeightsAt
 * turns the same distance into bones. Wrap and Patch join the two for the sculptor, so layers at
 * one distance bend together whatever their lift. Sections and joints must be listed in rising
 * order, with at least two sections to a form.
 */
#include "content/art/figure/form.h"

namespace content {
namespace {

using Section = Form::Section;

// A power below 1 pushes the sides out towards a box: at 45 degrees, 0.707 becomes about 0.81 with
// a roundness of 0.6. The sign is put back afterwards because a negative base has no real
// fractional power.
float Boxed(float value, float roundness) { return Sign(value) * std::pow(std::abs(value), roundness); }

Section Mixed(const Section& a, const Section& b, float share) {
  return {Lerp(a.at, b.at, share), Lerp(a.halfWidth, b.halfWidth, share), Lerp(a.front, b.front, share),
          Lerp(a.back, b.back, share)};
}

struct Sexed {
  Section female, male;
};

// `male` slides each row from its first section to its second: at height 1.11 a value of 0.5 gives
// a half-width of 0.1375, between 0.122 and 0.153.
std::vector<Section> SectionsFor(const Physique& physique, std::initializer_list<Sexed> table) {
  std::vector<Section> sections;
  for (const Sexed& row : table) sections.push_back(Mixed(row.female, row.male, physique.male));
  return sections;
}

// Scales the girth but not the distances, so joints and hems stay where they are.
std::vector<Section> Thickened(std::vector<Section> sections, float factor) {
  for (Section& s : sections) s = {s.at, s.halfWidth * factor, s.front * factor, s.back * factor};
  return sections;
}

// The form's own sections after `from`, then `to`.
std::vector<float> StationsUpTo(const Form& form, float from, float to) {
  // Sections within 0.004 of either end are skipped, as they would make sliver cells. `from`
  // itself is left for the caller to add.
  std::vector<float> stations;
  for (const Section& section : form.sections) {
    if (section.at > from + 0.004f && section.at < to - 0.004f) stations.push_back(section.at);
  }
  stations.push_back(to);
  return stations;
}

// Two rings can share a distance and differ in lift, which makes the turned-in edge of a hem.
struct Ring {
  float at, lift;
  Color paint;  // Of the cells that end at it.
};

// Needs at least one band. Within a band the lift runs evenly from where the last one ended to
// `lift` plus its own swell: with a lift of 0.01, a swell of 0.02 ends at 0.03, and a plain band
// after it returns to 0.01.
std::vector<Ring> RingsOf(const Form& form, float from, float lift, const std::vector<Band>& bands) {
  // Only a raised edge on a part with some width shows a gap. Bare skin and closed tips need no
  // tuck.
  const auto open = [&](float at) { return lift > 0 && form.SectionAt(at).halfWidth > 0; };
  std::vector<Ring> rings;
  if (open(from)) rings.push_back({from, -0.002f, {}});
  rings.push_back({from, lift, bands[0].paint});
  for (const Band& band : bands) {
    // A copy, because pushing rings may move the vector's storage.
    const Ring start = rings.back();
    for (const float at : StationsUpTo(form, start.at, band.to))
      rings.push_back(
          {at, Lerp(start.lift, lift + band.swell, InverseLerp(start.at, band.to, at)), band.paint});
  }
  if (open(rings.back().at)) rings.push_back({rings.back().at, -0.002f, rings.back().paint});
  return rings;
}

}  // namespace

// Past the last section this returns that section with its own `at`, not the one asked for.
// Surface relies on it when it measures a slope at the end of a tube.
Section Form::SectionAt(float at) const {
  size_t next = 1;
  while (next + 1 < sections.size() && sections[next].at < at) ++next;
  const Section &a = sections[next - 1], &b = sections[next];
  return at >= b.at ? b : Mixed(a, b, InverseLerp(a.at, b.at, at));
}

Vec3 Form::Surface(float at, float degrees, float lift) const {
  const Section section = SectionAt(at), before = SectionAt(at - 0.01f), after = SectionAt(at + 0.01f);
  // At a closed tip all angles meet in one point on the axis, and the lift pushes it outwards
  // along the axis: backwards at the first end, forwards at the last.
  if (section.halfWidth == 0) return origin + axis * (at + (at < sections[1].at ? -lift : lift));
  const float x = Boxed(std::sin(degrees * kDegToRad), roundness);
  const float z = Boxed(std::cos(degrees * kDegToRad), roundness);
  // Front and back have separate depths, which meet at the sides where z is 0. The sideways
  // direction depends on the axis, so on a leg, whose axis points down, positive angles turn the
  // opposite way from those on the torso.
  const auto outward = [&](const Section& s) {
    return Cross(axis, front) * (x * s.halfWidth) + front * (z * (z > 0 ? s.front : s.back));
  };
  // How fast the tube widens: 0.01 more radius over a distance of 0.02 gives 0.5, and the normal
  // then leans back along the axis by that much. The divisor is the distance between the sections
  // found, which is shorter at the end of a tube.
  const float slope = (Length(outward(after)) - Length(outward(before))) / (after.at - before.at);
  const Vec3 normal = Normalized(Normalized(Cross(axis, front) * x + front * z) - axis * slope);
  return origin + axis * at + outward(section) + normal * lift;
}

// At the elbow, 0.29 with a blend of 0.05, the weights are even; at 0.265 the lower arm has a
// quarter. Blend zones must not overlap, since only two bones are mixed and the weights would
// jump.
SkinWeights Form::WeightsAt(float at) const {
  Bone current = bone;
  for (const Joint& joint : joints) {
    if (at < joint.at + joint.blend)
      return Between(current, joint.bone, InverseLerp(joint.at - joint.blend, joint.at + joint.blend, at));
    current = joint.bone;
  }
  return On(current);
}

Form TorsoForm(const Physique& physique) {
  // Deepens only the front: in full at 1.29, and by a third or a quarter in the rows beside it so
  // that the swell fades out.
  const float bust = 0.032f * physique.chest;
  return {kZero,
          kUp,
          kForward,
          12,
          0.85f,
          SectionsFor(physique,
                      {{{kCrotch, 0, 0, 0}, {kCrotch, 0, 0, 0}},
                       {{0.87f, 0.135f, 0.068f, 0.085f}, {0.87f, 0.135f, 0.075f, 0.08f}},
                       {{0.95f, 0.176f, 0.092f, 0.118f}, {0.95f, 0.172f, 0.098f, 0.11f}},
                       {{kWaist, 0.156f, 0.088f, 0.1f}, {kWaist, 0.16f, 0.098f, 0.1f}},
                       {{1.11f, 0.122f, 0.08f, 0.076f}, {1.11f, 0.153f, 0.1f, 0.09f}},
                       {{1.21f, 0.13f, 0.088f + bust / 3, 0.08f}, {1.21f, 0.163f, 0.108f + bust / 3, 0.095f}},
                       {{1.29f, 0.146f, 0.114f + bust, 0.086f}, {1.29f, 0.176f, 0.116f + bust, 0.102f}},
                       {{1.38f, 0.158f, 0.092f + bust / 4, 0.086f}, {1.38f, 0.185f, 0.106f, 0.102f}},
                       {{1.445f, 0.165f, 0.062f, 0.068f}, {1.445f, 0.18f, 0.074f, 0.082f}},
                       {{kCollar, 0.06f, 0.046f, 0.052f}, {kCollar, 0.078f, 0.056f, 0.064f}},
                       {{1.51f, 0.04f, 0.04f, 0.044f}, {1.51f, 0.05f, 0.05f, 0.052f}},
                       {{kNeckTop, 0.04f, 0.042f, 0.044f}, {kNeckTop, 0.05f, 0.05f, 0.052f}}}),
          Bone::Hips,
          {{1.08f, 0.07f, Bone::Spine},
           {1.23f, 0.07f, Bone::Chest},
           {1.49f, 0.02f, Bone::Neck},
           {1.55f, 0.03f, Bone::Head}}};
}

// Only the jaw and the cheeks vary, so that any hat fits anybody.
Form HeadForm(const Physique& physique) {
  // At most 0.028 for a physique of ones. It is added in full at the chin, by 0.7 at 1.59, by 0.2
  // at 1.635 and not at all from 1.68 up.
  const float jaw = 0.011f * physique.male + 0.017f * physique.roundFace;
  return {{0, 0, 0.01f},
          kUp,
          kForward,
          16,
          0.88f,
          {{1.516f, 0, 0, 0},
           {1.519f, 0.036f + jaw, 0.084f, 0.02f},
           {1.548f, 0.071f + jaw, 0.106f, 0.055f},
           {1.59f, 0.096f + jaw * 0.7f, 0.115f, 0.09f},
           {1.635f, 0.108f + jaw * 0.2f, 0.117f, 0.113f},
           {1.68f, 0.112f, 0.116f, 0.123f},
           {1.725f, 0.106f, 0.11f, 0.119f},
           {1.765f, 0.083f, 0.086f, 0.096f},
           {1.79f, 0.046f, 0.048f, 0.055f},
           {kHeadTop, 0, 0, 0}},
          Bone::Head};
}

// Distances follow the straight line from the shoulder to the hand in the rest pose. Negative ones
// lie on the body's side of the joint, where the shoulder bone still has a share.
Form ArmForm(const Physique& physique) {
  const Vec3 shoulder = RestPosition(Bone::RightUpperArm);
  return {shoulder,
          Normalized(RestPosition(Bone::RightHand) - shoulder),
          kForward,
          8,
          1,
          Thickened({{kShoulderCap, 0, 0, 0},
                     {-0.024f, 0.034f, 0.046f, 0.046f},
                     {0.025f, 0.054f, 0.06f, 0.06f},
                     {0.13f, 0.051f, 0.054f, 0.052f},
                     {0.24f, 0.043f, 0.044f, 0.044f},
                     {kElbow, 0.042f, 0.04f, 0.047f},
                     {0.345f, 0.044f, 0.046f, 0.045f},
                     {0.52f, 0.028f, 0.033f, 0.033f},
                     {kWrist + 0.01f, 0.024f, 0.031f, 0.031f}},
                    Lerp(0.82f, 1, physique.male)),
          Bone::RightShoulder,
          {{-0.012f, 0.05f, Bone::RightUpperArm},
           {kElbow, 0.05f, Bone::RightLowerArm},
           {kWrist - 0.005f, 0.03f, Bone::RightHand}}};
}

// The hip's blend runs from -0.08 to 0.04, so the cap at -0.06 already follows the upper leg by a
// sixth.
Form LegForm(const Physique& physique) {
  return {RestPosition(Bone::RightUpperLeg),
          kDown,
          kForward,
          8,
          1,
          Thickened({{kHipCap, 0, 0, 0},
                     {-0.035f, 0.056f, 0.06f, 0.065f},
                     {0.04f, 0.084f, 0.086f, 0.094f},
                     {0.16f, 0.08f, 0.085f, 0.083f},
                     {0.355f, 0.06f, 0.064f, 0.06f},
                     {kKnee, 0.056f, 0.064f, 0.052f},
                     {0.485f, 0.055f, 0.053f, 0.06f},
                     {0.58f, 0.055f, 0.05f, 0.066f},
                     {0.78f, 0.036f, 0.038f, 0.04f},
                     {kAnkle + 0.03f, 0.034f, 0.04f, 0.038f}},
                    Lerp(0.93f, 1, physique.male)),
          Bone::Hips,
          {{-0.02f, 0.06f, Bone::RightUpperLeg},
           {kKnee, 0.06f, Bone::RightLowerLeg},
           {kAnkle - 0.01f, 0.04f, Bone::RightFoot}}};
}

// Its front is the instep. The sole leaves room for a shoe's.
Form FootForm() {
  // With the axis forward and the front up, `front` is the height above the axis and `back` the
  // depth below it. The deepest point is at 0.028 - 0.018 = 0.01 above the ground.
  return {{RestPosition(Bone::RightFoot).x, 0.028f, 0},
          kForward,
          kUp,
          8,
          0.6f,
          {{kHeel, 0, 0, 0},
           {-0.048f, 0.03f, 0.05f, 0.016f},
           {0.02f, 0.039f, 0.07f, 0.018f},
           {0.085f, 0.043f, 0.042f, 0.018f},
           {0.135f, 0.045f, 0.027f, 0.018f},
           {0.185f, 0.031f, 0.017f, 0.015f},
           {kToeTip, 0, 0, 0}},
          Bone::RightFoot,
          {{0.13f, 0.03f, Bone::RightToes}}};
}

// Columns sit half a step off the front: with 12 sides they start at -165 degrees, 30 apart, so a
// flat side faces forward. A cell takes the paint of the ring at its far end.
void Wrap(Sculptor& sculptor, const Form& form, float from, float lift, const std::vector<Band>& bands) {
  const std::vector<Ring> rings = RingsOf(form, from, lift, bands);
  sculptor.Sheet(
      {form.sides, static_cast<int>(rings.size()), true},
      [&](int column, int row) {
        const Ring& ring = rings[row];
        return Sculptor::Point{form.Surface(ring.at, form.AngleOfColumn(column), ring.lift),
                               form.WeightsAt(ring.at)};
      },
      [&](int, int row) { return rings[row + 1].paint; });
}

void Patch(Sculptor& sculptor, const Form& form, Arc low, Arc high, float lift, Color paint) {
  std::vector<float> stations = StationsUpTo(form, low.at, high.at);
  stations.insert(stations.begin(), low.at);
  const float widest = std::max(low.toDegrees - low.fromDegrees, high.toDegrees - high.fromDegrees);
  // Keeps cells narrower than the tube's own, so that a patch follows its curve: 60 degrees on 12
  // sides makes 3 cells of 20 degrees, against 30 on the tube. Even the narrowest patch gets one
  // cell.
  const int cells = 1 + static_cast<int>(widest * form.sides / 300);
  const auto pointAt = [&](int column, int row) {
    // Both edges run straight from one arc to the other, so arcs of different widths make a
    // tapering patch.
    const float at = stations[row], along = InverseLerp(low.at, high.at, at);
    const float degrees =
        Lerp(Lerp(low.fromDegrees, high.fromDegrees, along), Lerp(low.toDegrees, high.toDegrees, along),
             static_cast<float>(column) / cells);
    return Sculptor::Point{form.Surface(at, degrees, lift), form.WeightsAt(at)};
  };
  sculptor.Sheet({cells + 1, static_cast<int>(stations.size())}, pointAt, paint);
}

}  // namespace content
