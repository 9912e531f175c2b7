/*
 * Decorates the finished yard with flower patches, bunting round the fence, a windmill and three
 * balloons. AddYardDressing runs the parts in order, and the flowers go first because they look up
 * the bounds of the renderers already under the yard and keep clear of them. So the objects to be
 * avoided must be in place before the call, while the bunting, windmill and balloons added
 * afterwards are not taken into account. The sails and balloons are moved by looping clips on a
 * parent object that itself stays still.
 */
#include "content/art/layers.h"
#include "content/art/props.h"
#include "content/art/scenery.h"
#include "content/scenes/yard/yard.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/random.h"

namespace content {
namespace {

using namespace palette;

constexpr Color kFestive[] = {Rgb(0xFF6FAE), kWhite, Rgb(0x6FC3F5), Rgb(0xB48CFF), Rgb(0xFFF0A0)};

// The second triangle has the opposite winding, so thin leaves and pennants show from either side.
void TwoSided(MeshBuilder& builder, Vec3 a, Vec3 b, Vec3 c, Color color) {
  builder.Triangle(a, b, c, color).Triangle(a, c, b, color);
}

MeshPtr FlowerPatch(RandomStream& random) {
  MeshBuilder patch;
  const Color petals = random.Pick(kFestive);
  for (int plant = 0; plant < 4; ++plant) {
    const Vec2 spot = random.InsideUnitCircle() * 0.9f;
    patch.At({spot.x, 0, spot.y}, Yaw(random.Range(0.0f, 360.0f)), Vec3(random.Range(1.1f, 1.6f)));
    TwoSided(patch, {-0.05f, 0, 0}, {-0.12f, 0.2f, 0.05f}, {0.03f, 0, 0}, Rgb(0xA8E878));
    TwoSided(patch, {0, 0, -0.04f}, {0.02f, 0.25f, 0}, {0, 0, 0.04f}, kGrass);
    // Plant 0 stays bare leaves. The other three share the one petal colour picked for the patch.
    if (plant > 0) patch.Lathe({0.02f, 0.25f, 0}, {0.3f, 1, 0}, {{0.075f, 0}, {0, 0.03f}}, petals, 5);
  }
  return patch.Build("Flowers");
}

// Wherever the lawn is clear of everything built so far, and thickest round the start.
void AddFlowers(SceneObject& yard) {
  std::vector<Bounds> taken;
  for (const Ref<Renderer>& renderer : yard.GetAllInChildren<Renderer>()) {
    const Bounds box = renderer->bounds();
    // Taking the smaller side leaves out the lawn, which is large both ways, but keeps a fence,
    // which is long and thin.
    const bool backdrop = std::min(box.size().x, box.size().z) >= kYardSize.y;
    const bool label = renderer->object().layer() == kLabelLayer;
    // What starts 1 m or more up leaves the grass free. The centre is brought down to the ground,
    // and 1.2 m of margin is added on every side.
    if (!backdrop && !label && box.min().y < 1) taken.push_back({Flat(box.center), box.extents + 1.2f});
  }
  // The seed is fixed, but a rejected spot draws fewer numbers than a planted one, so adding an
  // object to the yard can change the flowers that come after it.
  RandomStream random(5);
  for (int attempt = 0; attempt < 560; ++attempt) {
    const Vec3 anywhere = kYardCenter + Vec3{random.Range(-0.5f, 0.5f) * kYardSize.x, 0,
                                             random.Range(-0.5f, 0.5f) * kYardSize.y};
    // Odd attempts move 55% of the way to the start, which squeezes them into an area 0.45 times
    // as long and wide.
    const Vec3 spot = Lerp(anywhere, Flat(kYardStart), attempt % 2 ? 0.55f : 0);
    if (std::ranges::any_of(taken, [&](const Bounds& box) { return box.Contains(spot); })) continue;
    SceneObject& flowers = AddUnshadowed(yard, "Flowers", FlowerPatch(random), spot);
    flowers.SetLayer(kLabelLayer);  // Like the labels, they are drawn from nearby only.
  }
}

void AddWindmill(SceneObject& yard, Vec3 place) {
  MeshBuilder tower;
  tower.Faceted()
      .Cone(kZero, kUp * 15.0f, 4.6f, 2.9f, kPlaster, 8)
      .Cone(kUp * 15.0f, kUp * 19.5f, 3.6f, 0, kBrick, 8);
  tower.Cylinder(kUp * 5.0f, kUp * 5.4f, 5.2f, kWood, 8).Box({0, 1.4f, 4.3f}, {1.8f, 2.8f, 0.6f}, kBark);
  const Quat facing = LookRotation(kYardCenter - place);
  AddUnshadowed(yard, "Windmill", tower.Build("Windmill"), place, facing);

  MeshBuilder sails;
  for (int i = 0; i < 4; ++i) {
    sails.At(kZero, Euler(0, 0, 90.0f * i)).Box({0, 5, 0}, {0.35f, 10, 0.35f}, kBark);
    sails.Box({1.2f, 6.2f, 0}, {2.1f, 7.4f, 0.1f}, i % 2 ? kWhite : kFestive[0]);
  }
  // At 5 m out the sails clear the roof, whose radius is 3.6 m at its base.
  SceneObject& hub = yard.AddChild("Hub", place + facing * Vec3{0, 14.5f, 5}, facing);
  AddModel(hub, "Sails", sails.Build("Sails")).Get<Renderer>()->castsShadows = false;
  // Linear easing keeps the speed constant, and 360 degrees is the same pose as 0, so the loop has
  // no visible seam.
  const CurveOf<Vec3> turn{{{0, kZero}, {16, {0, 0, 360}}}, Ease::Linear};
  hub.Add<ClipPlayer>(std::vector{MakeClip({"Turn", 16, true, {RotationTrack("Sails", turn)}})})
      .playOnEnable = true;
}

void AddBalloon(SceneObject& yard, Vec3 place, Color color, float seconds) {
  MeshBuilder balloon;
  const Vec2 outline[] = {{0.9f, 2.4f}, {3, 5}, {4.2f, 7.6f}, {4.1f, 9.8f}, {2.6f, 11.7f}, {0, 12.4f}};
  for (size_t band = 1; band < std::size(outline); ++band)
    balloon.Lathe(kZero, kUp, {outline[band - 1], outline[band]}, band % 2 ? color : kWhite, 12);
  balloon.Box(kZero, {1.4f, 1.1f, 1.4f}, kWood);
  for (const float x : {-0.65f, 0.65f}) balloon.Beam({x, 0, 0}, {x * 1.3f, 2.5f, 0}, 0.1f, kBark);

  // The mooring holds the place in the yard, so the drift can be keyed from zero.
  SceneObject& anchor = yard.AddChild("Mooring", place);
  AddModel(anchor, "Balloon", balloon.Build("Balloon")).Get<Renderer>()->castsShadows = false;
  const Track drift = PositionTrack("Balloon", {{0, kZero}, {seconds / 2, {6, 4, 0}}, {seconds, kZero}});
  anchor.Add<ClipPlayer>(std::vector{MakeClip({"Drift", seconds, true, {drift}})}).playOnEnable = true;
}

// Strings of pennants on poles just outside the fence.
void AddBunting(SceneObject& yard, Vec3 from, Vec3 to) {
  constexpr float kHeight = 4.2f;
  constexpr int kPennants = 10;
  // Spans come out near 10 m: a side of 84 m gets 8 of 10.5 m. The ends must be more than 5 m
  // apart, or there would be no span to divide by.
  const int spans = RoundToInt(Distance(from, to) / 10);
  const Vec3 span = (to - from) / static_cast<float>(spans);
  // A parabola that hangs from 4.2 m at the poles to 3.3 m halfway.
  const auto cord = [&](float t) { return span * t + kUp * (kHeight - 3.6f * t * (1 - t)); };
  MeshBuilder string;
  // A span has a pole at its start only. The next span, or the next side of the ring, supplies the
  // one at its end.
  string.Beam(kZero, kUp * (kHeight + 0.2f), 0.14f, kPlaster);
  for (int i = 0; i < kPennants; ++i) {
    const Vec3 a = cord(1.0f * i / kPennants), b = cord((i + 1.0f) / kPennants);
    TwoSided(string, a, b, (a + b) / 2.0f + kDown * 0.9f, kFestive[i % std::size(kFestive)]);
  }
  const MeshPtr mesh = string.Build("Bunting");
  for (int i = 0; i < spans; ++i) AddUnshadowed(yard, "Bunting", mesh, from + span * static_cast<float>(i));
}

}  // namespace

void AddYardDressing(SceneObject& yard) {
  AddFlowers(yard);
  const Vec3 half{kYardSize.x / 2 + 0.5f, 0, kYardSize.y / 2 + 0.5f};
  // Listed in order round the yard, so that the sides join into a closed ring.
  const Vec3 corners[] = {-half, {-half.x, 0, half.z}, half, {half.x, 0, -half.z}};
  for (int i = 0; i < 4; ++i) AddBunting(yard, kYardCenter + corners[i], kYardCenter + corners[(i + 1) % 4]);
  AddWindmill(yard, kYardCenter + Vec3{-2, 0, half.z + 14});
  AddBalloon(yard, kYardCenter + Vec3{-45, 26, 85}, kFestive[3], 34);
  AddBalloon(yard, kYardCenter + Vec3{70, 32, 60}, kFestive[0], 42);
  AddBalloon(yard, kYardCenter + Vec3{20, 24, -95}, kFestive[2], 38);
}

}  // namespace content
