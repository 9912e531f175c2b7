/*
 * Draws the front of the club and adds what stands before it. Most shapes gather in one
 * NightSketch, which keeps lit and glowing ones apart and is added to the street once all are
 * drawn. Walls are drawn in street coordinates, and then the sketch is moved to the foot of the
 * doorway, where x is 0 at the middle of the door and negative z comes out towards the street.
 * Posters' words, halos, barriers, topiary and the lamp are objects of the street itself, so their
 * places include kFacade or a street depth.
 */
#include "content/art/city.h"
#include "content/art/painter.h"
#include "content/art/palette.h"
#include "content/art/props.h"
#include "content/art/scenery.h"
#include "content/scenes/club_door/street.h"
#include "engine/render/environment.h"
#include "engine/render/material.h"
#include "engine/ui/text.h"

namespace content::club_door {
namespace {

using namespace palette;

// kDoorHalf is half the opening, which is thus 1.8 wide. kCorridorEnd is a depth in the street's
// coordinates, not a length from the facade.
constexpr float kDoorHalf = 0.9f, kDoorHeight = 2.6f, kCorridorEnd = 12, kHeight = 9.4f, kSignLevel = 4.35f;
constexpr Color kWall = Rgb(0x6A3AA8), kPlinth = Rgb(0x3A2466), kCarpet = Rgb(0xB01C44);
constexpr Color kNeonPink = Rgb(0xFF4FB4), kNeonBlue = Rgb(0x3FE0FF), kBulb = Rgb(0xFFF0B8);
// The gap from -2.3 to 2.3 leaves room for the portal. Each poster hangs midway between two
// neighbours, as 9.8 does between 7.9 and 11.7, so move them together.
constexpr float kPilasters[] = {-10.7f, -7.9f, -5.1f, -2.3f, 2.3f, 5.1f, 7.9f, 11.7f};

// `low` and `high` are opposite corners in street coordinates. The same box is drawn and blocks
// the way, so the two can't drift apart.
void AddWall(SceneObject& street, NightSketch& front, Vec3 low, Vec3 high) {
  front.lit.Box((low + high) / 2.0f, high - low, kWall);
  AddBarrier(street, "Club wall", (low + high) / 2.0f, high - low).tag = "Wall";
}

// Four boxes leave a passage through the house: one on each side of the door, one above it, and
// one that closes it from kCorridorEnd to the back. The local kBack is a depth and hides the
// direction of that name.
void AddWalls(SceneObject& street, NightSketch& front) {
  constexpr float kBack = kFacade + kHouseDepth;
  AddWall(street, front, {kClubWest, 0, kFacade}, {-kDoorHalf, kHeight, kBack});
  AddWall(street, front, {kDoorHalf, 0, kFacade}, {kClubEast, kHeight, kBack});
  AddWall(street, front, {-kDoorHalf, kDoorHeight, kFacade}, {kDoorHalf, kHeight, kBack});
  AddWall(street, front, {-kDoorHalf, 0, kCorridorEnd}, {kDoorHalf, kDoorHeight, kBack});
}

// From here on the sketch stands at the foot of the doorway.
void DrawTrim(NightSketch& front) {
  constexpr float kMiddle = (kClubWest + kClubEast) / 2, kWidth = kClubEast - kClubWest;
  for (const Vec2 span : {Vec2{kClubWest, -1.6f}, Vec2{1.6f, kClubEast}}) {
    // The 0.02 taken off the width keeps the ends of the plinth 0.01 inside the span, out of the
    // plane of the wall's side.
    const float x = (span.x + span.y) / 2, width = span.y - span.x - 0.02f;
    front.lit.Box({x, 0.4f, 0}, {width, 0.8f, 0.08f}, kPlinth)
        .Box({x, 0.82f, 0}, {width, 0.05f, 0.12f}, kGold);
  }
  for (const float x : kPilasters) {
    front.lit.Box({x, 1.8f, 0}, {0.42f, 3.6f, 0.24f}, kPlinth)
        .Box({x, 3.45f, 0}, {0.56f, 0.16f, 0.3f}, kGold);
    // The pilaster's face is at -0.12, and this strip reaches from -0.11 to -0.15, so it is sunk a
    // little and stands 0.03 proud.
    front.glow.Box({x, 2.1f, -0.13f}, {0.06f, 2, 0.04f}, kNeonBlue);
  }
  for (const float y : {3.7f, 6.2f, kHeight})
    front.lit.Box({kMiddle, y, 0}, {kWidth + 0.2f, 0.24f, 0.4f}, kPlinth);
  for (const float y : {3.7f, kHeight})
    front.glow.Box({kMiddle, y, -0.22f}, {kWidth, 0.07f, 0.05f}, kNeonPink);
}

// The rim of a strongroom door round the doorway, with bolts that are bulbs.
void DrawPortal(NightSketch& front) {
  // A point on a circle round a centre 1.45 above the ground. At 0 degrees it is the top, so -135
  // to 135 leaves the lowest quarter open for the way in.
  const auto onArch = [](float degrees, float radius) {
    return Vec3{0, 1.45f, -0.08f} + Euler(0, 0, degrees) * kUp * radius;
  };
  // 18 beams of 15 degrees. Each runs a degree past both of its ends to close the joints, and the
  // thickness alternates so that the faces of neighbours don't coincide where they overlap.
  for (int degrees = -135; degrees < 135; degrees += 15) {
    front.lit.Beam(onArch(degrees - 1.0f, 1.72f), onArch(degrees + 16.0f, 1.72f), degrees % 2 ? 0.3f : 0.32f,
                   kGold);
    // Half a step along, 7.5 degrees, puts the bulb in the middle of its beam.
    front.glow.Ball(onArch(degrees + 7.5f, 1.71f) + kBack * 0.17f, 0.06f, kBulb, 5);
  }
  for (const float side : {-1.0f, 1.0f}) {
    for (int fold = 0; fold < 4; ++fold) {
      // The fold is a chord of a circle of radius 1.7 inside the rim. The first, at x = 0.97,
      // reaches about 1.4 up and down from the centre, so from 0.05 to 2.85. The root needs x
      // below 1.7: the fourth fold is at 1.48, and a sixth would be at 1.82 and have no length.
      const float x = side * (kDoorHalf + 0.07f + fold * 0.17f), half = std::sqrt(1.7f * 1.7f - x * x);
      front.lit.Cylinder({x, std::max(1.45f - half, 0.0f), -0.02f}, {x, 1.45f + half, -0.02f}, 0.1f,
                         kCarpet.Shaded(fold % 2 ? 0.8f : 1), 6);
    }
    // The rim ends near x = 1.22 and 0.23 above the ground, inside these blocks, which hide its
    // cut ends.
    front.lit.BevelBox({side * 1.25f, 0.17f, -0.08f}, {0.66f, 0.34f, 0.4f}, 0.04f, kGold);
  }
  // The swag hangs lower towards the sides: 2.8 in the middle, then 2.77 and 2.68.
  for (int i = -2; i <= 2; ++i)
    front.lit.Ball({i * 0.38f, kDoorHeight + 0.2f - 0.03f * i * i, 0}, {0.26f, 0.3f, 0.12f}, kCarpet, 8);
}

// A flat shape against the glare, one hand in the air.
void DrawDancer(MeshBuilder& glow, Vec3 feet, float side, Color color) {
  // `side` is 1 or -1 and mirrors the pose, so one set of joints serves both dancers.
  const auto at = [&](float x, float y) { return feet + Vec3{x * side, y, 0}; };
  glow.Ball(at(0.03f, 1.47f), {0.11f, 0.12f, 0.01f}, color);
  // Joins each joint to the next, so a list of six makes five capsules and a single joint would
  // draw nothing.
  const auto limb = [&](std::vector<Vec2> joints, float radius) {
    for (size_t i = 1; i < joints.size(); ++i)
      glow.Capsule(at(joints[i - 1].x, joints[i - 1].y), at(joints[i].x, joints[i].y), radius, color, 5);
  };
  limb({{-0.04f, 0.85f}, {0.01f, 1.2f}}, 0.12f);
  limb({{-0.18f, 0.05f}, {-0.15f, 0.45f}, {-0.05f, 0.85f}, {0.16f, 0.48f}, {0.1f, 0.05f}}, 0.06f);
  // One line through both arms: from the hand on the hip over elbow and shoulders to the raised
  // hand at 1.78.
  limb({{-0.12f, 0.92f}, {-0.28f, 1.08f}, {-0.08f, 1.27f}, {0.12f, 1.28f}, {0.25f, 1.5f}, {0.3f, 1.78f}},
       0.04f);
}

// Hoops of light lead to the glare of the dance floor.
void DrawCorridor(NightSketch& front) {
  // The sketch stands at the facade, so the end wall is this far in, not at kCorridorEnd.
  constexpr float kDepth = kCorridorEnd - kFacade;
  for (int hoop = 0; hoop < 4; ++hoop) {
    const float z = 0.6f + hoop * 0.9f;
    const Color color = hoop % 2 ? kNeonBlue : kNeonPink;
    front.glow.Box({0, kDoorHeight, z}, {2 * kDoorHalf, 0.08f, 0.08f}, color);
    for (const float x : {-kDoorHalf, kDoorHalf})
      front.glow.Box({x, kDoorHeight / 2, z}, {0.08f, kDoorHeight, 0.08f}, color);
  }
  for (int ring = 0; ring < 4; ++ring) {
    // The panels shrink from 1.8 by 2.6 to 0.84 by about 1.93, and each lies 0.02 nearer than the
    // last. The smaller ones therefore show in front of the larger, and the colour brightens
    // towards the middle.
    const Vec2 size = Vec2{2 * kDoorHalf, kDoorHeight} - ring * 0.32f * Vec2{1, 0.7f};
    front.glow.Panel({0, size.y / 2, kDepth - 0.02f * (ring + 1)}, size, Lerp(kNeonPink, kBulb, ring / 3.0f));
  }
  // The nearest panel is 0.08 in front of the end wall, so at 0.1 the dancers stand dark before
  // all of them.
  for (const float side : {-1.0f, 1.0f})
    DrawDancer(front.glow, {side * 0.4f, 0, kDepth - 0.1f}, side, kVelvet);
}

void DrawCarpet(MeshBuilder& carpet) {
  // This builder is never moved, so these are street depths: the carpet runs from 3.5 to the end
  // of the corridor, 8.5 long.
  constexpr float kStart = 3.5f, kLength = kCorridorEnd - kStart, kMiddle = kStart + kLength / 2;
  carpet.Tiles({0, 0.012f, kMiddle}, {2 * kDoorHalf, kLength}, 1, kCarpet, kCarpet);
  for (const float x : {-0.8f, 0.8f}) carpet.Tiles({x, 0.018f, kMiddle}, {0.06f, kLength}, 1, kGold, kGold);
  // Two points at the same height make a flat ring, 0.06 wide. Like the gold edges it lies 0.006
  // above the carpet, which keeps the surfaces from fighting.
  carpet.Lathe({0, 0.018f, 4.5f}, kUp, {{0.56f, 0}, {0.5f, 0}}, kGold, 24);
}

void DrawRope(MeshBuilder& rope) {
  constexpr float kLane = 5.45f, kFirst = -10.6f, kSpan = 1.6f;
  constexpr int kSpans = 5, kLinks = 6;
  for (int post = 0; post <= kSpans; ++post) {
    const Vec3 foot{kFirst + post * kSpan, 0, kLane};
    rope.Lathe(foot, kUp,
               {{0.17f, 0},
                {0.15f, 0.04f},
                {0.028f, 0.09f},
                {0.025f, 0.93f},
                {0.06f, 0.98f},
                {0.045f, 1.03f},
                {0, 1.05f}},
               kGold, 8);
    // The rope's sag is a parabola in t: 0.88 at both posts, and 0.88 - 1.1 / 4 = 0.605 halfway.
    const auto at = [&](float t) { return foot + Vec3{t * kSpan, 0.88f - 1.1f * t * (1 - t), 0}; };
    // Six posts have five spans between them, so the last post, at x = -2.6, gets no rope.
    for (int link = 0; link < kLinks && post < kSpans; ++link) {
      const Vec3 from = at(1.0f * link / kLinks), along = at((link + 1.0f) / kLinks) - from;
      // Each link is 0.01 longer at both ends, to cover the joint where the direction changes.
      rope.Lathe(from, along, {{0.032f, -0.01f}, {0.032f, Length(along) + 0.01f}}, kCarpet, 6);
    }
  }
}

void AddPosters(SceneObject& street, NightSketch& front) {
  const struct {
    float x;
    const char* words;
    Color paper, disc;
  } posters[] = {{-9.3f, "DISCO\nFRIDAY", Rgb(0xFF7A59), kClimbable},
                 {-6.5f, "DJ\nTUMBLER", Rgb(0x22B8C8), kNeonPink},
                 {-3.7f, "DRESS TO\nIMPRESS", Rgb(0xE8479A), kNeonBlue},
                 {9.8f, "SOUL\nSUNDAY", Rgb(0x4C7BE0), kVaultable}};
  for (const auto& [x, words, paper, disc] : posters) {
    front.lit.Box({x, 2.15f, 0}, {1.46f, 1.96f, 0.08f}, kGold);
    front.glow.Panel({x, 2.15f, -0.05f}, {1.3f, 1.8f}, paper);
    int layer = 0;
    // Discs go from large to small, and `layer` brings each 0.005 further out, so the smaller one
    // stays visible. In another order the large disc would cover the rest.
    for (const auto& [radius, color] : {std::pair{0.46f, kInk}, {0.2f, disc}, {0.04f, kInk}})
      front.glow.Lathe({x, 1.85f, -0.06f - 0.005f * layer++}, kBack, {{radius, 0}, {0, 0}}, color, 18);
    street.AddChild("Poster", {x, 2.68f, kFacade - 0.07f})
        .Add<WorldText>(Lettering{.text = words, .fontSize = 0.24f, .lineSpacing = 1.05f});
  }
}

void AddHalo(SceneObject& street, Vec3 center, Vec2 size, Color color) {
  // The texture is a white glow, so the panel's own colour tints it, and additive blending
  // brightens what is behind without hiding it.
  const TexturePtr glow = Painter("Halo", 64, 64).Glow({0.5f, 0.5f}, 0.5f, kWhite).Finish();
  AddModel(street, "Halo", MeshBuilder().Panel(kZero, size, color).Build(), center, kIdentity,
           Material::Unlit("Halo", kWhite, glow, Blend::Additive));
}

void AddSign(SceneObject& street, NightSketch& front) {
  front.lit.BevelBox({0, kSignLevel + 0.55f, -0.1f}, {11.4f, 1.9f, 0.3f}, 0.08f, kInk);
  for (float x = -5.5f; x < 5.6f; x += 0.5f) {
    for (const float y : {-0.25f, 1.35f})
      front.glow.Box({x, kSignLevel + y, -0.27f}, Vec3(0.09f), kBulb, Euler(0, 0, 45));
  }
  const struct {
    const char* word;
    float x;
    Color color;
  } words[] = {{"VAULT", -3.15f, kNeonBlue}, {"&", -0.45f, kGold}, {"VELVET", 2.7f, kNeonPink}};
  for (const auto& [word, x, color] : words) {
    // This place is in street coordinates, with kFacade in it, unlike the boxes above.
    DrawNeon(front.glow.At({x, kSignLevel + 0.05f, kFacade - 0.36f}), word, color);
    // The second character of "&" is the closing zero, so a word of one letter gets no halo. A
    // word must have at least one letter.
    if (word[1]) AddHalo(street, {x, kSignLevel + 0.55f, kFacade - 0.3f}, {7.5f, 3}, color.WithAlpha(0.55f));
  }
}

void AddTopiary(SceneObject& street, Vec3 place) {
  MeshBuilder pot;
  pot.Cone(kZero, kUp * 0.5f, 0.22f, 0.3f, kGold, 8).Beam(kZero, kUp * 1.5f, 0.05f, kBark).Faceted();
  pot.Ball(kUp * 0.95f, 0.36f, kLeaves, 7).Ball(kUp * 1.55f, 0.25f, kLeaves, 7);
  AddScenery(street, "Topiary", pot.Build(), place);
}

}  // namespace

void AddClubFront(SceneObject& street) {
  NightSketch front;
  // Comes before the move to the doorway, since walls are given in street coordinates.
  AddWalls(street, front);
  front.At({0, 0, kFacade});
  for (const auto draw : {DrawTrim, DrawPortal, DrawCorridor}) draw(front);
  AddPosters(street, front);
  AddSign(street, front);
  DrawWindows(front.At({(kClubWest + kClubEast) / 2, 0, kFacade}), kClubEast - kClubWest, 6.4f, 1, 8);
  // Comes after the last drawing into the sketch, windows included.
  front.AddTo(street, "Club");

  MeshBuilder furniture;
  DrawCarpet(furniture);
  DrawRope(furniture);
  AddScenery(street, "Carpet and rope", furniture.Build());
  for (const float x : {-2.3f, 11.2f}) AddTopiary(street, {x, 0, kFacade - 0.5f});
  street.AddChild("Door light", {0, 2.6f, 3}).Add<PointLight>(Rgb(0xFFE0C0), 7, 0.4f);
}

}  // namespace content::club_door
