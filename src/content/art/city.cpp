/*
 * Draws a town at night into two mesh builders, one for surfaces that take light and one for those
 * that shine. The drawing functions add shapes in the builders' current frame, which At sets for
 * both, and AddTo turns the result into two scene objects. DrawHouse calls on DrawShop and
 * DrawWindows, while the horizon fills a glow builder of its own. Variety comes from seeded
 * streams, so a seed repeats its result as long as the order and number of draws stay the same.
 */
#include "content/art/city.h"

#include <map>

#include "content/art/palette.h"
#include "content/art/props.h"
#include "engine/render/material.h"
#include "engine/scene/random.h"

namespace content {
namespace {

using namespace palette;

// The first colour stands here twice to double its share of the picks.
constexpr Color kLitPanes[] = {Rgb(0xFFDE8A), Rgb(0xFFDE8A), Rgb(0xFFC070), Rgb(0x9BE4FF), Rgb(0xFFA8D4)};
constexpr Color kDarkPane = Rgb(0x34346E), kLamplight = Rgb(0xFFF2C4);

// The window is centred 0.9 to the left to leave room for a door on the right. For a width of 8
// the window is 4.8 wide and the door is centred on x = 2.6. The street is on the side of negative
// z, so the glowing panels step from -0.08 to -0.1, clear of the box fronts at -0.06 and -0.07.
void DrawShop(NightSketch& sketch, const House& house, RandomStream& random) {
  const float window = house.width - 3.2f;
  const Color light = random.Pick(kLitPanes);
  sketch.lit.Box({-0.9f, 1.6f, 0}, {window + 0.3f, 2.1f, 0.12f}, kInk)
      .Box({window / 2 + 0.2f, 1.2f, 0}, {1.2f, 2.4f, 0.14f}, house.awning.Shaded(0.7f));
  sketch.glow.Panel({window / 2 + 0.2f, 1.6f, -0.09f}, {0.7f, 1}, light);
  // Whole counts come first and the widths are then derived from them, so panes and stripes fill
  // their span exactly. A window of 4.8 gets 3 panes at a pitch of 1.6. A count of zero merely
  // skips its loop.
  const int panes = RoundToInt(window / 1.4f), stripes = RoundToInt(house.width / 0.6f);
  for (int i = 0; i < panes; ++i) {
    const float x = -0.9f + window * ((i + 0.5f) / panes - 0.5f), height = random.Range(0.3f, 0.8f);
    sketch.glow.Panel({x, 1.6f, -0.08f}, {window / panes - 0.1f, 1.8f}, light.Shaded(0.92f));
    sketch.glow.Panel({x, 0.7f + height / 2, -0.1f}, {0.6f, height}, Lerp(light, house.awning, 0.6f));
  }
  const float stripe = (house.width - 1) / stripes;
  for (int i = 0; i < stripes; ++i) {
    const float x = stripe * (i + 0.5f - stripes / 2.0f);
    const Color color = i % 2 ? kPlaster : house.awning;
    sketch.lit.Panel({x, 3.05f, -0.45f}, {stripe, 1.08f}, color, Euler(56, 0, 0))
        .Panel({x, 2.65f, -0.9f}, {stripe, 0.2f}, color);
    // 236 is 56 + 180: the same slope facing the other way and 0.01 lower, which gives the awning
    // an underside.
    sketch.lit.Panel({x, 3.04f, -0.45f}, {stripe, 1.08f}, color, Euler(236, 0, 0));
  }
}

// Stands on y = 0, with a narrower block of height 4 on the roof.
void DrawTower(MeshBuilder& glow, Vec2 size, Color color, RandomStream& random) {
  glow.Panel({0, size.y / 2, 0}, size, color)
      .Panel({0, size.y + 2, 0}, {size.x * random.Range(0.1f, 0.6f), 4}, color);
  // Rows start 3 below the roof and stop above 14. A tower 26 high has rows at 23, 19.4 and 15.8.
  for (float y = size.y - 3; y > 14; y -= 3.6f) {
    for (float x = 2.2f - size.x / 2; x < size.x / 2 - 1.5f; x += 2.8f) {
      // A colour is picked just for lit windows, so one tower's luck shifts the draws for whatever
      // follows it.
      if (random.Chance(0.3f))
        glow.Panel({x, y, -0.5f}, {1.3f, 1.6f}, Lerp(color, random.Pick(kLitPanes), 0.7f));
    }
  }
}

void DrawHeavens(MeshBuilder& glow, RandomStream& random) {
  constexpr float kFar = 300;
  for (int i = 0; i < 260; ++i) {
    // An even spread in the sine of the elevation covers the sky evenly, where an even spread in
    // the angle would crowd stars at the zenith. The least sine, 0.25, keeps them about 14.5
    // degrees above the horizon. The roll of 45 stands the squares on a corner.
    const Quat bearing =
        Euler(-std::asin(random.Range(0.25f, 1.0f)) * kRadToDeg, random.Range(0.0f, 360.0f), 45);
    glow.At(kZero, bearing)
        .Panel(kForward * kFar, Vec2(random.Range(0.6f, 1.4f)), Lerp(kWhite, random.Pick(kLitPanes), 0.4f));
  }
  glow.At(kZero, Euler(-30, -105, 0))
      .Cylinder(kForward * (kFar - 10), kForward * (kFar - 9), 15, Rgb(0xFFF6DC), 24);
  // These reuse the moon's frame. Here x and y are the offset on its disc and z is the radius.
  // They lie at 286 to 287, in front of the disc at 290, and have to stay within its radius of 15.
  for (const Vec3 crater : {Vec3{-5, 4, 3.2f}, Vec3{5, -3, 4}, Vec3{-2, -8, 2}})
    glow.Cylinder({crater.x, crater.y, kFar - 14}, {crater.x, crater.y, kFar - 13}, crater.z, Rgb(0xEADFC6),
                  10);
}

}  // namespace

// Moves both builders together, because glowing parts are placed relative to the lit parts they
// belong to.
NightSketch& NightSketch::At(Vec3 position, Quat rotation) {
  lit.At(position, rotation);
  glow.At(position, rotation);
  return *this;
}

// The flag governs both casting and receiving, and just for the lit object. The glowing one keeps
// the settings AddScenery gives it.
void NightSketch::AddTo(SceneObject& parent, const std::string& name, bool castsShadows) {
  Renderer& renderer = *AddScenery(parent, name, lit.Build()).Get<Renderer>();
  renderer.castsShadows = renderer.receivesShadows = castsShadows;
  AddScenery(parent, name + " lights", glow.Build(), kZero, kIdentity, GlowingMaterial());
}

void DrawWindows(NightSketch& sketch, float width, float bottom, int storeys, int seed) {
  RandomStream random(seed);
  const int bays = static_cast<int>(width / 2.1f);
  // Bays run along a storey first, then up: with 3 bays, i = 4 is the middle bay of the second
  // storey. The integer division is what selects the storey. A wall narrower than 2.1 has no bays,
  // so the loop and its modulo are not reached.
  for (int i = 0; i < bays * storeys; ++i) {
    const Vec3 center{width * ((i % bays + 0.5f) / bays - 0.5f), bottom + (i / bays + 0.5f) * kStoreyHeight,
                      -0.03f};
    const Color pane = random.Chance(0.55f) ? random.Pick(kLitPanes) : kDarkPane;
    sketch.lit.Panel(center, {1.24f, 1.7f}, kPlaster);
    // Two sashes 0.48 wide at 0.27 from the middle leave 0.06 of plaster between them as a glazing
    // bar.
    for (const float side : {-0.27f, 0.27f})
      sketch.glow.Panel(center + Vec3{side, 0.03f, -0.03f}, {0.48f, 1.44f}, pane);
  }
}

// Two storeys give an upper part of 5.6 and a height of 9.2, so the upper box spans 3.6 to 9.2.
// The roof box's offset is drawn before the shop's colours and so affects them. The windows start
// a new stream from the same seed and are unaffected by either.
void DrawHouse(NightSketch& sketch, const House& house, int seed) {
  RandomStream random(seed);
  const float upper = house.storeys * kStoreyHeight, height = kShopHeight + upper;
  sketch.lit
      .Box({0, kShopHeight / 2, kHouseDepth / 2}, {house.width, kShopHeight, kHouseDepth},
           house.wall.Shaded(0.8f))
      .Box({0, height - upper / 2, kHouseDepth / 2}, {house.width, upper, kHouseDepth}, house.wall)
      .Box({0, kShopHeight, 0}, {house.width, 0.22f, 0.3f}, kPlaster)
      .Box({0, height + 0.2f, kHouseDepth / 2}, {house.width + 0.3f, 0.4f, kHouseDepth + 0.6f},
           Lerp(house.wall, kPlaster, 0.5f))
      .Box({random.Range(-2.0f, 2.0f), height + 1, 1.5f}, {0.9f, 1.6f, 0.9f}, kBrick);
  DrawShop(sketch, house, random);
  DrawWindows(sketch, house.width, kShopHeight, house.storeys, seed);
}

void DrawStreetLamp(NightSketch& sketch) {
  const Vec3 top{0, kLampHead.y + 0.1f, 0}, hook = kLampHead + kUp * 0.4f;
  sketch.lit.Cone(kZero, kUp * 0.9f, 0.14f, 0.08f, kInk, 6)
      .Beam(kZero, top, 0.09f, kInk)
      .Beam(top, hook, 0.07f, kInk);
  // The shade narrows upwards from just above the bulb to the end of the arm.
  sketch.lit.Cone(kLampHead + kUp * 0.08f, hook, 0.36f, 0.05f, kInk, 8);
  sketch.glow.Ball(kLampHead, 0.2f, kLamplight, 8);
}

void DrawCar(NightSketch& sketch, Color paint) {
  sketch.lit.BevelBox({0, 0.58f, 0}, {kCarSize.x, 0.62f, kCarSize.z}, 0.14f, paint)
      .BevelBox({0, 1.08f, -0.25f}, {1.56f, 0.62f, 2.2f}, 0.18f, Rgb(0x9CC8EC))
      .BevelBox({0, 1.39f, -0.25f}, {1.4f, 0.1f, 1.95f}, 0.04f, paint)
      .Box({0, 1.08f, -0.3f}, {1.58f, 0.5f, 0.12f}, paint)
      .Box({0, 0.36f, 0}, {1.6f, 0.14f, kCarSize.z + 0.12f}, kSteel);
  for (const float side : {-1.0f, 1.0f}) {
    for (const float z : {-1.3f, 1.3f}) {
      // The axle's height equals the wheel's radius, so the car stands on y = 0.
      sketch.lit.Cylinder({side * 0.68f, 0.34f, z}, {side * 0.93f, 0.34f, z}, 0.34f, kInk);
      sketch.lit.Cone({side * 0.93f, 0.34f, z}, {side * 0.96f, 0.34f, z}, 0.19f, 0, kSteel, 6);
    }
    sketch.glow.Box({side * 0.56f, 0.63f, 2.04f}, {0.32f, 0.16f, 0.06f}, kLamplight);
    sketch.glow.Box({side * 0.56f, 0.63f, -2.04f}, {0.32f, 0.13f, 0.06f}, kDeadly);
  }
}

// Knows just the characters in the table; any other but a space makes at() throw
// std::out_of_range.
void DrawNeon(MeshBuilder& glow, std::string_view text, Color color) {
  constexpr float kAdvance = 0.84f, kSpace = 0.36f, kWidth = 0.6f;
  // A letter is one unbroken line in a unit square, so strokes double back where a pen would lift:
  // T returns from its right end to the middle before going down.
  const std::map<char, std::vector<Vec2>> strokes = {
      {'V', {{0, 1}, {0.5f, 0}, {1, 1}}},
      {'A', {{0, 0}, {0.5f, 1}, {1, 0}, {0.84f, 0.32f}, {0.16f, 0.32f}}},
      {'U', {{0, 1}, {0, 0.2f}, {0.25f, 0}, {0.75f, 0}, {1, 0.2f}, {1, 1}}},
      {'L', {{0.1f, 1}, {0.1f, 0}, {1, 0}}},
      {'T', {{0, 1}, {1, 1}, {0.5f, 1}, {0.5f, 0}}},
      {'E', {{0.95f, 1}, {0.05f, 1}, {0.05f, 0.52f}, {0.75f, 0.52f}, {0.05f, 0.52f}, {0.05f, 0}, {0.95f, 0}}},
      {'&',
       {{1.1f, 0},
        {0.17f, 0.72f},
        {0.17f, 0.88f},
        {0.42f, 1},
        {0.68f, 0.88f},
        {0.66f, 0.72f},
        {0, 0.34f},
        {0, 0.14f},
        {0.3f, 0},
        {0.7f, 0.1f},
        {1.05f, 0.45f}}}};
  const auto spaces = static_cast<float>(std::ranges::count(text, ' '));
  // Half the text's width, negated. The gap after the last letter, 0.84 - 0.6, is not part of that
  // width. Five letters start at -1.98 and end at 1.98.
  float x = (kAdvance - kWidth - (text.size() - spaces) * kAdvance - spaces * kSpace) / 2;
  for (const char letter : text) {
    // Both choices are const lvalues, so the path is bound without a copy. A space has an empty
    // path and just moves x on.
    const std::vector<Vec2> none, &path = letter == ' ' ? none : strokes.at(letter);
    for (size_t i = 1; i < path.size(); ++i) {
      const Vec3 from{x + path[i - 1].x * kWidth, path[i - 1].y, 0}, to{x + path[i].x * kWidth, path[i].y, 0};
      glow.Capsule(from, to, 0.07f, color, 5)
          .Beam(from + kBack * 0.06f, to + kBack * 0.06f, 0.05f, Lerp(color, kWhite, 0.8f));
    }
    x += letter == ' ' ? kSpace : kAdvance;
  }
}

// Towers stand 8.2 degrees apart, alternately at 110 and 135, with the farther ones allowed to
// rise higher behind the gaps.
void AddNightHorizon(SceneObject& parent, Color haze) {
  constexpr int kTowers = 44;
  RandomStream random(11);
  MeshBuilder glow;
  for (int i = 0; i < kTowers; ++i) {
    const Quat bearing = Yaw(360.0f * i / kTowers);
    const bool far = i % 2;
    glow.At(bearing * kForward * (far ? 135.0f : 110.0f), bearing);
    // Braces guarantee that the width is drawn before the height, which function arguments would
    // not.
    DrawTower(glow, {random.Range(15.0f, 22.0f), random.Range(26.0f, far ? 66.0f : 48.0f)},
              haze.Shaded(far ? 0.66f : 0.5f), random);
  }
  DrawHeavens(glow, random);
  const MaterialPtr material = Material::Unlit("Horizon");
  // Fog would tint or hide shapes this far away.
  material->fogged = false;
  AddModel(parent, "Horizon", glow.Build(), kZero, kIdentity, material);
}

}  // namespace content
