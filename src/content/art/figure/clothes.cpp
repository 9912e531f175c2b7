/*
 * Dresses a figure in shells laid over the same forms as its skin. A garment's function wraps
 * bands of colour round the torso or a limb, each band running up to its own end, and lays patches
 * on top between two ranges of degrees, where 0 is the front of the torso and 180 its back. What
 * is seen where pieces overlap depends on their lift. The constants at the end pair each function
 * with the Cover that tells SculptBody which skin to leave out.
 */
#include "content/art/figure/body.h"
#include "content/art/figure/garments.h"

namespace content::garments {
namespace {

// How far each layer lies above the skin. Tops hang over bottoms, and boots go over trouser legs.
constexpr float kSnug = 0.007f, kLoose = 0.015f, kThick = 0.02f, kShoe = 0.011f;
// Added to the lift of the cloth beneath: surfaces at one depth would flicker through each other.
constexpr float kSewnOn = 0.003f;
// Tops end at 0.985 while a belt reaches 1.04, so the two overlap by 0.055 and no skin shows when
// the waist bends.
constexpr float kHem = 0.985f, kCuff = 0.53f, kTurnUp = 0.79f;

void Sleeves(Sculptor& s, const Physique& p, float lift, const std::vector<Band>& bands) {
  s.Mirrored([&] { Wrap(s, ArmForm(p), kShoulderCap, lift, bands); });
}

// The seat and both legs, under a belt.
void Legwear(Sculptor& s, const Physique& p, Color belt, const std::vector<Band>& legs) {
  Wrap(s, TorsoForm(p), kCrotch, kSnug, {{1.0f, kMain}, {1.04f, belt}});
  s.Mirrored([&] { Wrap(s, LegForm(p), kHipCap, kSnug, legs); });
}

// Each side follows its thigh, and the cloth between them stretches.
void Flounce(Sculptor& s, const Physique& p, float hem, float lift) {
  // The skirt is a closed sheet of six rows, built from the hem upward. Below 0.95 the torso would
  // narrow into the crotch, so lower rows reuse its outline at 0.95 and are then moved down to
  // their own height.
  const Form torso = TorsoForm(p);
  const float heights[] = {kWaist, 0.95f, 0.86f, hem + 0.035f, hem, hem + 0.01f};
  const auto pointAt = [&](int column, int rowFromHem) {
    const int row = 5 - rowFromHem;
    const float height = heights[row], drop = std::max(0.95f - height, 0.0f);
    // The last row turns the hem inward by 0.06 and up by 0.01, which gives the edge some
    // thickness. The waist does not flare, and the rest widens as it falls: a hem at 0.6 has a
    // drop of 0.35 and stands out by 0.008 + 0.07 = 0.078.
    const float flare = row == 5 ? -0.06f : row == 0 ? 0 : 0.008f + drop * 0.2f;
    const Vec3 point = torso.Surface(std::max(height, 0.95f), torso.AngleOfColumn(column), lift + flare);
    const Bone thigh = point.x < 0 ? Bone::LeftUpperLeg : Bone::RightUpperLeg;
    // Cloth at 0.99 follows the hips and at 0.85 the thigh; at 0.92 it is shared half and half.
    return Sculptor::Point{WithY(point, height),
                           Between(Bone::Hips, thigh, InverseLerp(0.99f, 0.85f, height))};
  };
  // The first two rows of cells are the fold and the 0.035 above the hem. Further up, every other
  // column is a little darker, which reads as pleats.
  s.Sheet({torso.sides, 6, true}, pointAt,
          [](int column, int row) { return row < 2 ? kTrim : Dyed(1, column % 2 ? 0.9f : 1); });
}

// A diamond made of two triangles, each with one edge shrunk to a point. At 1.29 it spans 1.25 to
// 1.325.
void Badge(Sculptor& s, const Form& torso, float height, float degrees, float lift, Color paint) {
  Patch(s, torso, {height - 0.04f, degrees, degrees}, {height, degrees - 11, degrees + 11}, lift, paint);
  Patch(s, torso, {height, degrees - 11, degrees + 11}, {height + 0.035f, degrees, degrees}, lift, paint);
}

// From the bottom up: the point, the blade narrowing toward the neck, and a piece that spreads out
// to the collar.
void Tie(Sculptor& s, const Form& torso, float lift, Color paint) {
  Patch(s, torso, {1.17f, 0, 0}, {1.21f, -6, 6}, lift, paint);
  Patch(s, torso, {1.21f, -6, 6}, {1.445f, -2, 2}, lift, paint);
  Patch(s, torso, {1.445f, -3, 3}, {1.48f, -11, 11}, lift, paint);
}

void TShirt(Sculptor& s, const Physique& p) {
  const Form torso = TorsoForm(p);
  Wrap(s, torso, kHem, kLoose, {{1.475f, kMain, -0.004f}, {1.495f, kTrim, -0.007f}});
  Sleeves(s, p, 0.01f, {{0.15f, kPanel}, {0.175f, kTrim}});
  Badge(s, torso, 1.29f, 0, kLoose + kSewnOn, kAccent);
}

void StripedShirt(Sculptor& s, const Physique& p) {
  Wrap(s, TorsoForm(p), kHem, kLoose,
       {{1.06f, kMain},
        {1.11f, kTrim},
        {1.16f, kMain},
        {1.21f, kTrim},
        {1.25f, kMain},
        {1.29f, kTrim},
        {1.335f, kMain},
        {1.38f, kTrim},
        {1.495f, kMain, -0.006f}});
  Sleeves(
      s, p, 0.01f,
      {{0.13f, kMain}, {0.185f, kTrim}, {0.24f, kMain}, {kElbow, kTrim}, {0.345f, kMain}, {0.39f, kPanel}});
}

void TankTop(Sculptor& s, const Physique& p) {
  const Form torso = TorsoForm(p);
  Wrap(s, torso, kHem, kLoose, {{1.11f, kMain, -0.004f}, {1.36f, kMain, -0.006f}, {1.385f, kTrim, -0.006f}});
  s.Mirrored([&] {
    // The straps start just below the cloth's top edge and closer to the skin, so they emerge from
    // behind it. Front and back end on either side of 90 degrees at the same height, and so join
    // on the shoulder.
    Patch(s, torso, {1.38f, 22, 38}, {1.475f, 50, 90}, kSnug, kTrim);
    Patch(s, torso, {1.38f, 142, 158}, {1.475f, 90, 130}, kSnug, kTrim);
  });
}

void Hoodie(Sculptor& s, const Physique& p) {
  const Form torso = TorsoForm(p);
  Wrap(s, torso, kHem, kLoose,
       {{kWaist, kTrim}, {1.29f, kMain, 0.004f}, {1.38f, kPanel, 0.003f}, {1.495f, kMain}});
  Sleeves(s, p, 0.012f, {{0.13f, kMain}, {0.19f, kPanel}, {0.49f, kMain, 0.004f}, {kCuff, kTrim, -0.004f}});
  Patch(s, torso, {1.05f, -36, 36}, {1.15f, -22, 22}, kThick + kSewnOn, Dyed(1, 0.85f));
  Badge(s, torso, 1.22f, 180, kThick + kSewnOn, kAccent);
  s.Mirrored([&] {
    Patch(s, torso, {1.33f, 7, 9.5f}, {1.47f, 14, 18}, kThick + kSewnOn, kDetail);
    // Half of the hood, thin at the throat and thick behind. Its last two knots carry it past the
    // middle to x = -0.03, so that the mirrored halves overlap at the back and leave no slit.
    s.Strand({{{0.01f, 1.47f, 0.075f}, 0.012f},
              {{0.078f, 1.495f, 0.025f}, 0.028f},
              {{0.075f, 1.49f, -0.07f}, 0.042f},
              {{0.02f, 1.465f, -0.108f}, 0.05f},
              {{-0.03f, 1.465f, -0.108f}, 0.03f}},
             On(Bone::Chest), kTrim, 6, kUp);
  });
}

void Blazer(Sculptor& s, const Physique& p) {
  const Form torso = TorsoForm(p);
  Wrap(s, torso, 0.96f, kThick,
       {{1.445f, kMain, -0.004f}, {kCollar, kMain, -0.006f}, {1.51f, kPanel, -0.01f}});
  Sleeves(s, p, 0.012f, {{0.51f, kMain}, {kCuff + 0.01f, kPanel, -0.004f}});
  // The lifts set the order: jacket 0.02, shirt front 0.021, then tie and lapels at 0.025. The
  // shirt front is a triangle that opens from a point at 1.13 to the collar.
  Patch(s, torso, {1.13f, 0, 0}, {kCollar, -34, 34}, kThick + 0.001f, kPanel);
  Tie(s, torso, kThick + 0.005f, kAccent);
  s.Mirrored([&] { Patch(s, torso, {1.11f, 0, 2}, {1.46f, 28, 46}, kThick + 0.005f, kTrim); });
  Patch(s, torso, {1.31f, -50, -34}, {1.335f, -42, -42}, kThick + 0.005f, kDetail);
}

void Uniform(Sculptor& s, const Physique& p) {
  const Form torso = TorsoForm(p);
  Wrap(s, torso, kHem, kLoose, {{1.04f, kPanel}, {1.475f, kMain}, {1.51f, kTrim, -0.004f}});
  Sleeves(s, p, 0.011f, {{0.025f, kTrim}, {0.17f, kMain}, {0.2f, kTrim}});
  Tie(s, torso, kLoose + kSewnOn, kPanel);
  Patch(s, torso, {kHem + 0.005f, -8, 8}, {1.035f, -8, 8}, kLoose + kSewnOn, kAccent);
  Badge(s, torso, 1.36f, -30, kLoose + 0.005f, kAccent);
  s.Mirrored([&] { Patch(s, torso, {1.24f, 17, 42}, {1.31f, 17, 42}, kLoose + kSewnOn, kTrim); });
  // Centred on 180 degrees, this is the panel across the back.
  Patch(s, torso, {1.3f, 140, 220}, {1.36f, 140, 220}, kLoose + kSewnOn, kDetail);
}

void RobotChest(Sculptor& s, const Physique& p) {
  Wrap(s, TorsoForm(p), kHem, kLoose,
       {{1.04f, kTrim},
        {1.08f, Dyed(2, 0.7f)},
        {1.12f, kTrim},
        {1.16f, Dyed(2, 0.7f)},
        {1.21f, kMain, 0.014f},
        {1.495f, kMain}});
  Sleeves(s, p, kThick, {{0.1f, kPanel}});
  s.Mirrored([&] { Wrap(s, ArmForm(p), 0.25f, 0.008f, {{0.33f, kTrim}}); });
  // The fittings are one solid bound to the chest, so they stay stiff while the shell around them
  // bends.
  MeshBuilder fittings;
  fittings.BevelBox({0, 1.32f, 0.13f}, {0.17f, 0.11f, 0.04f}, 0.012f, kTrim)
      .BevelBox({0, 1.31f, -0.14f}, {0.22f, 0.24f, 0.09f}, 0.025f, kPanel);
  for (const float x : {-0.048f, 0.0f, 0.048f})
    fittings.Ball({x, 1.32f, 0.15f}, 0.016f, x == 0 ? kPanel : kAccent, 5);
  s.Solid(fittings, Bone::Chest);
}

void Dress(Sculptor& s, const Physique& p) {
  // The bodice starts at the waist with the same lift of 0.01 as the flounce below, so that their
  // edges meet.
  Wrap(s, TorsoForm(p), kWaist, 0.01f, {{1.08f, kMain}, {1.125f, kPanel}, {1.445f, kMain}, {1.465f, kTrim}});
  Sleeves(s, p, 0.008f, {{0.05f, kMain, 0.008f}, {0.08f, kTrim}});
  Flounce(s, p, 0.6f, 0.01f);
}

void Dungarees(Sculptor& s, const Physique& p) {
  const Form torso = TorsoForm(p);
  Wrap(s, torso, kCrotch, 0.009f, {{1.16f, kMain}, {1.495f, kPanel}});
  Sleeves(s, p, 0.01f, {{0.24f, kPanel}});
  // The bib, its pocket and the buckles rise from 0.012 to 0.015 and 0.016. The straps lie at
  // 0.013, above the bib they overlap and under the buckles.
  Patch(s, torso, {1.16f, -38, 38}, {1.33f, -30, 30}, 0.012f, kMain);
  Patch(s, torso, {1.21f, -14, 14}, {1.29f, -14, 14}, 0.015f, kTrim);
  s.Mirrored([&] {
    Wrap(s, LegForm(p), kHipCap, kSnug, {{0.72f, kMain, 0.01f}, {0.77f, kTrim, 0.014f}});
    Patch(s, torso, {1.33f, 18, 30}, {1.475f, 50, 90}, 0.013f, kMain);
    Patch(s, torso, {1.16f, 160, 176}, {1.475f, 90, 130}, 0.013f, kMain);
    Patch(s, torso, {1.305f, 19, 28}, {1.33f, 19, 28}, 0.016f, kAccent);
  });
}

void Jeans(Sculptor& s, const Physique& p) {
  Legwear(s, p, kPanel, {{kKnee, kMain, 0.003f}, {0.755f, kMain, 0.007f}, {kTurnUp, kTrim, 0.01f}});
}

void Joggers(Sculptor& s, const Physique& p) {
  Legwear(s, p, kTrim, {{0.16f, kMain, 0.003f}, {0.72f, kMain, 0.01f}, {kTurnUp, kTrim}});
  s.Mirrored([&] { Patch(s, LegForm(p), {0.04f, -97, -83}, {0.72f, -100, -80}, 0.017f, kPanel); });
}

void Shorts(Sculptor& s, const Physique& p) {
  Legwear(s, p, kTrim, {{0.29f, kMain, 0.009f}, {0.32f, kTrim, 0.01f}});
}

void Skirt(Sculptor& s, const Physique& p) {
  Wrap(s, TorsoForm(p), kWaist, kSnug, {{1.04f, kTrim}});
  // A lift below the waistband's 0.007 tucks the top of the flounce under it.
  Flounce(s, p, 0.66f, 0.005f);
}

void Shoe(Sculptor& s, Color upper, Color toe, Color sole) {
  const Form foot = FootForm();
  Wrap(s, foot, kHeel, kShoe, {{0.135f, upper}, {kToeTip, toe}});
  // A strip of the foot's underside, centred on 180 degrees and just outside the shoe so that it
  // hides the upper there.
  Patch(s, foot, {kHeel + 0.002f, 88, 272}, {kToeTip - 0.002f, 88, 272}, kShoe + 0.002f, sole);
}

void Sneakers(Sculptor& s, const Physique& p) {
  s.Mirrored([&] {
    Shoe(s, kMain, kTrim, kTrim);
    Patch(s, FootForm(), {0.05f, -12, 12}, {0.12f, -12, 12}, kShoe + 0.001f, kPanel);
    Wrap(s, LegForm(p), 0.795f, kShoe, {{0.81f, kPanel}, {0.86f, kMain}});
  });
}

void Boots(Sculptor& s, const Physique& p) {
  s.Mirrored([&] {
    Shoe(s, kMain, kMain, kTrim);
    // The shaft starts at 0.64, well above the end of a trouser leg, and its lift of 0.024 against
    // the 0.007 of trousers keeps it outside them.
    Wrap(s, LegForm(p), 0.64f, 0.024f, {{0.68f, kPanel}, {0.79f, kMain, -0.003f}, {0.87f, kMain, -0.012f}});
  });
}

// The soles reach below the floor: the wearer has to be raised by as much.
void Platforms(Sculptor& s, const Physique& p) {
  Boots(s, p);
  s.Mirrored([&] {
    MeshBuilder sole;
    s.Solid(sole.BevelBox({FootForm().origin.x, -0.022f, 0.07f}, {0.112f, 0.076f, 0.27f}, 0.018f, kTrim),
            Bone::RightFoot);
  });
}

void Socks(Sculptor& s, const Physique& p) {
  s.Mirrored([&] {
    Wrap(s, FootForm(), kHeel, 0.005f, {{0.135f, kMain}, {kToeTip, kTrim}});
    Wrap(s, LegForm(p), 0.7f, 0.004f, {{0.73f, kTrim}, {0.87f, kMain}});
  });
}

void Wristbands(Sculptor& s, const Physique& p) {
  s.Mirrored([&] { Wrap(s, ArmForm(p), 0.51f, 0.009f, {{0.53f, kTrim}, {kWrist + 0.01f, kMain}}); });
}

void Gloves(Sculptor& s, const Physique& p) {
  // The band covers the seam where the hand's wrist end meets the arm.
  Wristbands(s, p);
  s.Mirrored([&] { SculptHand(s, 0.003f, kMain, kPanel); });
}

}  // namespace

// A cover has to stop short of the cloth's end, so that skin continues under the edge: these
// sleeves reach 0.175 and skin begins at 0.13. Lengthen or shorten a sleeve or leg and its cover
// has to follow.
const Garment kTShirt{"TShirt", TShirt, {.arms = 0.13f, .torso = true}};
const Garment kStripedShirt{"StripedShirt", StripedShirt, {.arms = 0.345f, .torso = true}};
// No torso cover: the cloth ends at 1.385, but covered torsos start at 1.445, and the skin between
// them would be missing.
const Garment kTankTop{"TankTop", TankTop};
const Garment kHoodie{"Hoodie", Hoodie, {.arms = 0.52f, .torso = true}};
const Garment kBlazer{"Blazer", Blazer, {.arms = 0.52f, .torso = true}};
const Garment kUniform{"Uniform", Uniform, {.arms = 0.13f, .torso = true}};
const Garment kRobotChest{"RobotChest", RobotChest, {.torso = true}};
// The skirt is open below, so the legs and the briefs have to remain.
const Garment kDress{"Dress", Dress};
const Garment kDungarees{"Dungarees", Dungarees, {.arms = 0.13f, .legs = 0.7f, .torso = true}};
const Garment kJeans{"Jeans", Jeans, {.legs = 0.78f}};
const Garment kJoggers{"Joggers", Joggers, {.legs = 0.78f}};
const Garment kShorts{"Shorts", Shorts, {.legs = 0.28f}};
const Garment kSkirt{"Skirt", Skirt};
const Garment kSneakers{"Sneakers", Sneakers, {.feet = true}};
const Garment kBoots{"Boots", Boots, {.feet = true}};
const Garment kPlatforms{"Platforms", Platforms, {.feet = true}};
const Garment kSocks{"Socks", Socks, {.feet = true}};
const Garment kGloves{"Gloves", Gloves, {.hands = true}};
const Garment kWristbands{"Wristbands", Wristbands};

}  // namespace content::garments
