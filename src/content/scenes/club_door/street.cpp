/*
 * Builds the street around the club out of fixed scenery: ground, houses, lamps, cars, trees and
 * unseen limits. BuildClubStreet makes one root object and passes it to a row of functions that
 * each add their part. They agree through the constants below and those in street.h, which fix the
 * lines of the street in world units. LampPoses serves both the lamp posts and the paint on the
 * ground, which keeps every pool of light under its lamp.
 */
#include "content/scenes/club_door/street.h"

#include "content/art/city.h"
#include "content/art/layers.h"
#include "content/art/palette.h"
#include "content/art/props.h"
#include "content/art/scenery.h"
#include "engine/render/environment.h"

namespace content {
namespace club_door {
namespace {

using namespace palette;

// From north to south: the club's pavement runs from z 8 to -1.5, the road to -9.3 and the far
// pavement to -12.3, where the opposite houses begin. The street reaches kStreetEnd to either side
// of x 0.
constexpr float kNearKerb = -1.5f, kFarKerb = -9.3f, kFarFronts = -12.3f, kStreetEnd = 48;
// The alley fills the gap between the west row and the club, 3.5 wide from -14.5 to kClubWest.
constexpr float kAlleyWest = -14.5f, kAlleyEnd = 12.5f;
constexpr Color kHaze = Rgb(0x7A4AA8), kPaving = Rgb(0x9A94BE), kAsphalt = Rgb(0x55567E);
constexpr float kLampXs[] = {-34, -21, -9.5f, 9.5f, 21, 34};

// AddTerrace takes these in turn, starting from its seed and wrapping round at the end.
constexpr House kHouses[] = {
    {8, 2, Rgb(0xD98070), Rgb(0x2EC4B6)},    {7.5f, 3, Rgb(0x6C9AD0), Rgb(0xF0556A)},
    {9, 2, Rgb(0xE3B778), Rgb(0x4C7BE0)},    {7, 4, Rgb(0x62B0A4), Rgb(0xFFB03A)},
    {8.5f, 1, Rgb(0xD98CB4), Rgb(0x45A85A)}, {8, 3, Rgb(0x9A86D8), Rgb(0xFF8A3D)},
};

Atmosphere Night() {
  return {.sunDirection = {0.4f, -0.72f, 0.56f},
          .sunColor = {0.36f, 0.32f, 0.25f},
          .ambientAbove = {0.7f, 0.66f, 0.82f},
          .ambientBelow = {0.66f, 0.54f, 0.66f},
          .skyTop = Rgb(0x14123F),
          .skyHorizon = kHaze,
          .sunDisc = kClear,
          .fogStart = 18,
          .fogEnd = 110,
          .shadowDistance = 22};
}

std::vector<Pose> LampPoses() {
  std::vector<Pose> poses;
  // Each x gives two lamps, one 0.4 behind either kerb. The far one is shifted by 5, so the two
  // never face each other.
  for (const float x : kLampXs)
    poses.insert(poses.end(),
                 {{{x, 0, kNearKerb + 0.4f}, kIdentity}, {{x + 5, 0, kFarKerb - 0.4f}, kIdentity}});
  return poses;
}

// The pools of light are painted on, so the ground needs no lamps.
Color InLamplight(Color color, Vec3 point, const std::vector<Pose>& lamps) {
  // The lambda changes the colour it captured, so overlapping pools build on one another. A pool
  // blends in at most half of its light, at the centre, a quarter at half its reach and nothing at
  // the rim.
  const auto shine = [&](Vec3 from, float reach, Color light) {
    color = Lerp(color, light, 0.5f * SmoothStep(1 - Distance(Flat(from), point) / reach));
  };
  for (const Pose& lamp : lamps) shine(lamp.TransformPoint(kLampHead), 4.5f, Rgb(0xFFE2A0));
  shine({0, 0, kFacade - 1}, 7, Rgb(0xFFB4D0));
  shine({-7, 0, kFacade}, 4.5f, Rgb(0x7CDCF0));
  return color;
}

// A strip along the street, finely tiled only where people stand.
void Pave(MeshBuilder& ground, float south, float north, Color color, float contrast) {
  constexpr float kNear = 18;
  // Lamplight is stored per vertex, so the tile size also sets how smooth a pool can look. Tiles
  // of 1 cover x -18 to 18, tiles of 2 the rest.
  const auto stretch = [&](float west, float east, float tile) {
    ground.Tiles({(west + east) / 2, 0, (south + north) / 2}, {east - west, north - south}, tile, color,
                 color.Shaded(contrast));
  };
  stretch(-kStreetEnd, -kNear, 2);
  stretch(-kNear, kNear, 1);
  stretch(kNear, kStreetEnd, 2);
}

void AddGround(SceneObject& street) {
  // The box is 2 high and centred at -1, which puts its top at height 0, level with the paving.
  SceneObject& ground = AddBarrier(street, "Ground", kDown, {4 * kStreetEnd, 2, 80});
  ground.tag = "Ground";
  ground.SetLayer(kGroundLayer);

  MeshBuilder paving;
  Pave(paving, kNearKerb, kFacade, kPaving, 0.93f);
  Pave(paving, kFarKerb, kNearKerb, kAsphalt, 1);
  Pave(paving, kFarFronts, kFarKerb, kPaving, 0.93f);
  paving.Tiles({(kAlleyWest + kClubWest) / 2, 0, (kFacade + kAlleyEnd) / 2},
               {kClubWest - kAlleyWest, kAlleyEnd - kFacade}, 1, kAsphalt, kAsphalt.Shaded(0.9f));
  for (const float z : {kNearKerb, kFarKerb}) paving.Box({0, 0, z}, {2 * kStreetEnd, 0.04f, 0.3f}, kSteel);
  // The dashes lie 0.012 above the asphalt, since two surfaces at the same height would flicker.
  for (float x = 2 - kStreetEnd; x < kStreetEnd; x += 4)
    paving.Tiles({x, 0.012f, -5}, {1.8f, 0.16f}, 2, kSand, kSand);
  for (float z = kFarKerb + 0.8f; z < kNearKerb; z += 1)
    paving.Tiles({-16, 0.02f, z}, {2.1f, 0.5f}, 3, kPlaster, kPlaster);

  // The colours are rewritten after building, so this works on its own copy and does so before the
  // mesh goes into a model.
  const auto mesh = std::make_shared<Mesh>(*paving.Build("Paving"));
  const std::vector<Pose> lamps = LampPoses();
  for (size_t i = 0; i < mesh->colors.size(); ++i)
    mesh->colors[i] = InLamplight(mesh->colors[i], mesh->positions[i], lamps);
  AddModel(street, "Paving", mesh).Get<Renderer>()->castsShadows = false;
}

// Houses side by side, from `start` to the right as one faces them.
void AddTerrace(SceneObject& street, Vec3 start, float yaw, float length, int seed) {
  const Pose row{start, Yaw(yaw)};
  for (float along = 0; along < length; ++seed) {
    House house = kHouses[seed % std::size(kHouses)];
    // A house that would leave less than 5 takes up the rest, so no sliver remains. The west row
    // is 33.5 long and starts at seed 3: after widths 7, 8.5 and 8 about 10 is left, and the next
    // house grows from 8 to fill it.
    if (length - along - house.width < 5) house.width = length - along;
    NightSketch sketch;
    DrawHouse(sketch.At(row.TransformPoint(kRight * (along + house.width / 2)), row.rotation), house, seed);
    sketch.AddTo(street, "House");
    // The small extra keeps neighbours apart and carries the sum past the length after the last
    // house, which ends the loop.
    along += house.width + 0.001f;
  }
  AddBarrier(street, "Terrace", row.TransformPoint({length / 2, 6, kHouseDepth / 2}),
             {length, 12, kHouseDepth}, row.rotation)
      .tag = "Wall";
}

void AddBuildings(SceneObject& street) {
  // The club's side is built as two rows, leaving room for the alley and the club between them.
  // Rows grow to their own right, so the one opposite, turned by 180, starts at the east end and
  // runs west.
  AddTerrace(street, {-kStreetEnd, 0, kFacade}, 0, kStreetEnd + kAlleyWest, 3);
  AddTerrace(street, {kClubEast, 0, kFacade}, 0, kStreetEnd - kClubEast, 2);
  AddTerrace(street, {kStreetEnd, 0, kFarFronts}, 180, 2 * kStreetEnd, 12);
  AddTerrace(street, {kStreetEnd, 0, kFacade}, 90, kFacade - kFarFronts, 4);
  AddTerrace(street, {-kStreetEnd, 0, kFarFronts}, -90, kFacade - kFarFronts, 1);
  NightSketch alley;
  DrawWindows(alley.At({kAlleyWest, 0, kFacade + kHouseDepth / 2}, Yaw(-90)), kHouseDepth, kShopHeight, 2, 5);
  alley.AddTo(street, "Alley windows");
  AddBlock(street, "Alley's end", {(kAlleyWest + kClubWest) / 2, 2, kAlleyEnd + 0.25f},
           {kClubWest - kAlleyWest, 4, 0.5f}, kBrick.Shaded(0.7f))
      .tag = "Wall";
}

void AddLamps(SceneObject& street) {
  for (const Pose& pose : LampPoses()) {
    NightSketch lamp;
    DrawStreetLamp(lamp.At(pose.position, pose.rotation));
    lamp.AddTo(street, "Lamp", true);
    AddBarrier(street, "Lamp post", pose.position + kUp * 2.0f, {0.2f, 4, 0.2f});
  }
}

void AddParkedCars(SceneObject& street) {
  const struct {
    float x;
    Color paint;
  } cars[] = {{-24, kBalance}, {-9, kClimbable}, {-3.4f, Rgb(0xF06AA8)}, {7, Rgb(0x4C9BF0)}, {19, kDeadly}};
  for (const auto& [x, paint] : cars) {
    const Vec3 place{x, 0, kFarKerb + 1.2f};
    NightSketch car;
    DrawCar(car.At(place, Yaw(-90)), paint);
    car.AddTo(street, "Parked car", true);
    AddBarrier(street, "Car body", place + kUp * (kCarSize.y / 2), kCarSize, Yaw(-90));
  }
}

void AddTrees(SceneObject& street) {
  // The shape's seed comes from the position; adding 40 keeps it positive and different for each
  // tree.
  for (const float x : {-27.0f, -12.0f, 2.5f, 20.0f})
    AddScenery(street, "Tree", LeafyTreeMesh(RoundToInt(x + 40), Rgb(0x3FA88A)), {x, 0, kFarKerb - 1})
        .SetLocalScale(Vec3(0.8f));
}

void AddBounds(SceneObject& street) {
  constexpr float kWest = -19, kEast = 13, kSouth = -9, kNorth = 13, kHeight = 30;
  const Vec3 middle{(kWest + kEast) / 2, kHeight / 2, (kSouth + kNorth) / 2};
  // The walls are 1 thick and centred half a unit outside the limits, so their inner faces lie
  // exactly on them. The added 2 in their length makes them overlap at the corners and leaves no
  // gap.
  for (const float x : {kWest - 0.5f, kEast + 0.5f})
    AddBarrier(street, "Bounds", {x, middle.y, middle.z}, {1, kHeight, kNorth - kSouth + 2});
  for (const float z : {kSouth - 0.5f, kNorth + 0.5f})
    AddBarrier(street, "Bounds", {middle.x, middle.y, z}, {kEast - kWest + 2, kHeight, 1});
}

}  // namespace
}  // namespace club_door

void BuildClubStreet() {
  using namespace club_door;
  SceneObject& street = SceneObject::Create("Street");
  street.Add<Environment>(Night());
  AddNightHorizon(street, kHaze);
  for (const auto add : {AddGround, AddClubFront, AddBuildings, AddLamps, AddParkedCars, AddTrees, AddBounds})
    add(street);
}

}  // namespace content
