/*
 * Composes the menu's 3D pictures and the rooftop behind the menu and splash. The picture
 * functions follow one pattern: ask the gallery for a set and sprite, draw the still parts into a
 * mesh builder, attach the mesh with Finish, place posed actors, and return the sprite.
 * AddMenuPictures runs them and gathers the sprites in the field order of MenuPictures.
 * AddMenuBackdrop stands apart from the gallery and builds straight into the scene, with its own
 * light and main camera.
 */
#include "content/scenes/menu/pictures.h"

#include "content/art/figure/looks.h"
#include "content/art/palette.h"
#include "content/art/prison/prison_props.h"
#include "content/art/scenery.h"
#include "content/scenes/club_door/street.h"
#include "content/templates/actor.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/scene/random.h"

namespace content {
namespace {

using namespace prison;

constexpr Color kDuskLow = Rgb(0xFFC98A), kDuskHigh = Rgb(0xC65FC0);
constexpr Color kNightLow = Rgb(0x5A3FB0), kNightHigh = Rgb(0x171240);
constexpr Color kDayLow = Rgb(0xD8F1FF), kDayHigh = Rgb(0x4FA3F0);
// Square, to suit the narrow cards of a row of three, whose pictures are about 298 by 286 units
// inside the frame.
constexpr Vec2 kCardPixels{560, 560};

// One call makes one model with one material, so a scene with glowing parts keeps them in a second
// builder and calls this twice.
void Finish(SceneObject& set, MeshBuilder& mesh, MaterialPtr material = PaintedMaterial()) {
  AddModel(set, "Set", mesh.Build(), kZero, kIdentity, std::move(material));
}

// Fills a row from left to right with buildings 5 to 8 wide and gaps of 0.6 to 2.2. The fixed seed
// keeps the row the same from run to run. Feet stand at -22, out of sight, and roofs end between
// top - 7 and top: for a top of 5 the heights run from 20 to 27. The last building may reach past
// halfWidth, as only its left edge is tested.
void DrawSkyline(MeshBuilder& mesh, float z, float halfWidth, float top, int seed) {
  constexpr Color kWalls[] = {Rgb(0x8F6FD0), Rgb(0xD97FA6), Rgb(0x6F86D6), Rgb(0xE8A083), Rgb(0x7A5CB8)};
  RandomStream random(seed);
  for (float x = -halfWidth; x < halfWidth;) {
    const float width = random.Range(5.0f, 8.0f);
    mesh.At({x + width / 2, -22, z + random.Range(-3.0f, 3.0f)});
    DrawBuilding(mesh, {width, 22 + top - random.Range(0.0f, 7.0f), 6}, random.Pick(kWalls));
    x += width + random.Range(0.6f, 2.2f);
  }
  // Clears the placement, or whatever the caller draws next would land at the last building.
  mesh.At();
}

void DrawNightSky(MeshBuilder& glow, Vec3 moon) {
  RandomStream random(5);
  glow.Ball(moon, 2, kLampLight, 16);
  for (int i = 0; i < 60; ++i)
    glow.Panel({random.Range(-30.0f, 30.0f), random.Range(2.0f, 24.0f), 46}, Vec2(0.16f), kWhite,
               Euler(0, 0, 45));
}

// Floor, back wall, barred window and bunk, shared by the Cell and Robot pictures. The wall's
// front is at z 2.6 and the layers on it stand out by hundredths, with the skirting and window at
// 2.58 and the bars at 2.55, so the surfaces do not flicker through each other.
void DrawCellRoom(MeshBuilder& mesh) {
  mesh.Tiles(kZero, {16, 12}, 1, kStone.Shaded(0.8f), kStone.Shaded(0.72f))
      .Box({0, 3, 2.8f}, {16, 6, 0.4f}, kStone);
  mesh.Box({0, 0.5f, 2.78f}, {16, 1, 0.4f}, kRoof).Panel({0.4f, 2.2f, 2.58f}, {1.3f, 0.9f}, kDayHigh);
  // Scatters 14 pale stones without a random stream: i * 5 % 7 visits the rows 0, 5, 3, 1, 6, 4, 2
  // and then repeats. Stone 3 gets row 1 and so height 1.6.
  for (int i = 0; i < 14; ++i)
    mesh.Box({-4.5f + i * 0.71f, 1.3f + (i * 5 % 7) * 0.3f, 2.79f}, {0.5f, 0.22f, 0.4f}, kPaleStone);
  DrawBars(mesh.At({0.4f, 1.72f, 2.55f}), 1.3f, 0.96f);
  DrawBunk(mesh.At({-2.4f, 0, 2}, Yaw(-90)), palette::kVaultable);
  mesh.At();
}

// Scaled down like a stage set, so that the sign fits in the picture.
void AddClubFront(SceneObject& set) {
  constexpr float kScale = 0.64f;
  // The offset cancels the scaled depth of the facade, which therefore stands at z 3.5 whatever
  // kFacade is. Were it 10, the club would sit at 3.5 - 6.4 = -2.9, and -2.9 + 6.4 is 3.5 again.
  SceneObject& club = set.AddChild("Club", kForward * (3.5f - club_door::kFacade * kScale));
  club.SetLocalScale(Vec3(kScale));
  club_door::AddClubFront(club);
  MeshBuilder paving;
  // The paving goes on the set, not the club, and so keeps its full size.
  Finish(set, paving.Tiles(kZero, {24, 14}, 1, Rgb(0x9A94BE), Rgb(0x8F89B1)));
}

SpritePtr Rooftops(Gallery& gallery) {
  const auto [set, sprite] =
      gallery.AddPicture("Rooftops", {{1, 1.5f, -7.5f}, {0, 1.4f, 0}, kDuskLow, kDuskHigh});
  MeshBuilder mesh;
  DrawSkyline(mesh, 48, 42, 5, 3);
  // The left house spans x from -7.1 to -0.1 and the right one from 3 to 9. The leaping actor at
  // 1.2 is over the gap, and the running one at -1.4 is still on the left roof.
  DrawBuilding(mesh.At({-3.6f, -9.25f, 1}), {7, 9, 4}, palette::kBrick);
  DrawBuilding(mesh.At({6, -9.45f, 1}), {6, 9, 4}, kRoof);
  DrawWaterTank(mesh.At({-4.6f, 0, 2.4f}, kIdentity, Vec3(0.6f)));
  Finish(*set, mesh);
  AddActor(*set, BoyLook(), Act::Leap, {1.2f, 0.5f, 0}, 105);
  AddActor(*set, GirlLook(), Act::Run, {-1.4f, 0, -0.2f}, 105);
  return sprite;
}

SpritePtr Arrest(Gallery& gallery) {
  const auto [set, sprite] =
      gallery.AddPicture("Arrest", {{-1, 1.6f, -6.4f}, {0, 1.6f, 0}, kNightLow, kNightHigh});
  AddClubFront(*set);
  MeshBuilder mesh;
  // The crown's band starts at 0.3, half the size of the crate, so crate and crown form one mesh
  // that is lifted by 0.3 and turned by 25 degrees as a whole.
  mesh.Add(*CrateMesh(0.6f)).Cone(kUp * 0.3f, kUp * 0.5f, 0.2f, 0.24f, palette::kGold);
  // Six points, 60 degrees apart; the tips lie at radius 0.26 against 0.2 at the foot, so they
  // lean outward.
  for (int i = 0; i < 6; ++i)
    mesh.Cone(Yaw(i * 60) * Vec3{0.2f, 0.5f, 0}, Yaw(i * 60) * Vec3{0.26f, 0.7f, 0}, 0.08f, 0, palette::kGold,
              5);
  AddModel(*set, "Crown", mesh.Build(), {0.1f, 0.3f, 0}, Yaw(25));
  AddActor(*set, BoyLook(), Act::Shrug, {-1, 0, 0}, 150);
  AddActor(*set, GirlLook(), Act::Guard, {-2, 0, 0.5f}, 150);
  AddActor(*set, PoliceLook(0), Act::Point, {1.8f, 0, 0}, 245);
  return sprite;
}

SpritePtr Cell(Gallery& gallery) {
  const auto [set, sprite] =
      gallery.AddPicture("Cell", {{0.5f, 1.5f, -5}, {0, 1.3f, 0}, kNightLow, kNightHigh});
  MeshBuilder mesh;
  DrawCellRoom(mesh);
  // This second grille stands at z -0.6, between the camera and both actors, which puts the viewer
  // outside the cell.
  DrawBars(mesh.At({0, 0, -0.6f}), 8, 3.4f);
  Finish(*set, mesh);
  AddActor(*set, BoyLook(), Act::Sulk, {-0.6f, 0, 0.4f}, 165);
  AddActor(*set, GirlLook(), Act::Guard, {1.1f, 0, 0.7f}, 200);
  return sprite;
}

SpritePtr Robot(Gallery& gallery) {
  const auto [set, sprite] =
      gallery.AddPicture("Robot", {{-0.8f, 1.5f, -4.8f}, {0, 1.25f, 0}, kNightLow, kNightHigh});
  MeshBuilder mesh;
  DrawCellRoom(mesh);
  // Short and turned by 35 degrees at the side, so it leaves the actors in full view, unlike the
  // front grille in Cell.
  DrawBars(mesh.At({2.9f, 0, 1}, Yaw(35)), 1.7f, 2.8f);
  // The placement set here also carries the two boxes below, so the ring, shaft and bit of the key
  // move together.
  mesh.At({0.3f, 1.35f, -0.3f}).Ring(kZero, kForward, 0.13f, 0.035f, palette::kGold);
  mesh.Box({-0.36f, 0, 0}, {0.5f, 0.06f, 0.05f}, palette::kGold)
      .Box({-0.53f, -0.08f, 0}, {0.14f, 0.14f, 0.05f}, palette::kGold);
  Finish(*set, mesh);
  AddActor(*set, RobotLook(), Act::Point, {1.1f, 0, -0.2f}, 245);
  AddActor(*set, BoyLook(), Act::Cheer, {-1.1f, 0, 0.4f}, 150);
  return sprite;
}

SpritePtr Acid(Gallery& gallery) {
  const auto [set, sprite] =
      gallery.AddPicture("Acid", {{1.5f, 2.4f, -7.5f}, {0, 1.1f, 0}, kDayLow, kDayHigh});
  MeshBuilder mesh, glow;
  // The ledges end at x -1.2 and start again at 1.9, both with their tops at y 0. The acid shows
  // through this gap of 3.1 units, and the leaping actor at 0.3 is above it.
  mesh.BevelBox({-4.2f, -0.6f, 0}, {6, 1.2f, 3}, 0.1f, kPaleStone)
      .BevelBox({4.4f, -0.6f, 0}, {5, 1.2f, 3}, 0.1f, kPaleStone);
  mesh.Box({0, 0.2f, 16}, {50, 3, 1}, kStone);
  // Blocks 1 wide at every second unit leave equal gaps along the wall. They sink 0.1 into its top
  // at 1.7, so no seam shows.
  for (int i = -12; i <= 12; ++i) mesh.Box({i * 2.0f, 1.9f, 16}, {1, 0.6f, 1}, kStone);
  for (const float x : {-11.0f, 3.0f}) DrawWatchtower(mesh.At({x, -0.7f, 16}, kIdentity, Vec3(0.5f)), 6);
  mesh.At({-3.2f, 1, 0}, Euler(0, 0, 30)).Add(*StripedBallMesh(1));
  glow.Tiles({0, -0.7f, 6}, {50, 22}, 50, kAcid, kAcid);
  // The step of 7 modulo 9 uses each of nine columns once in mixed order (0, 7, 5, 3, ...), so the
  // bubbles do not line up. They keep to x from -0.8 to 1.6, inside the gap.
  for (int i = 0; i < 9; ++i)
    glow.Ball({-0.8f + (i * 7 % 9) * 0.3f, -0.7f, -2 + i * 0.9f}, 0.1f + 0.04f * (i % 3), Rgb(0xDDFF9A), 8);
  Finish(*set, mesh);
  Finish(*set, glow, GlowingMaterial());
  AddActor(*set, BoyLook(), Act::Leap, {0.3f, 0.5f, -0.3f}, 105);
  return sprite;
}

SpritePtr Helicopter(Gallery& gallery) {
  const auto [set, sprite] =
      gallery.AddPicture("Helicopter", {{-1, 1.4f, -8}, {0, 1.9f, 0}, kDuskLow, kDuskHigh});
  MeshBuilder mesh;
  mesh.Cylinder({0, -1, 3}, {0, 0, 3}, 6, kStone, 20).Ring({0, 0, 3}, kUp, 5, 0.08f, palette::kGold, 24);
  DrawSkyline(mesh, 52, 44, 1, 9);
  Finish(*set, mesh);
  AddHelicopter(*set, {2, 1.3f, 7}, Euler(6, 240, 0));
  AddActor(*set, BoyLook(), Act::Cheer, {-2.2f, 0, 0}, 160);
  AddActor(*set, GirlLook(), Act::Wave, {-1.1f, 0, 0.4f}, 175);
  return sprite;
}

SpritePtr Door(Gallery& gallery) {
  const auto [set, sprite] =
      gallery.AddPicture("Door", {{0.6f, 1.5f, -5.8f}, {0, 1.58f, 0}, kNightLow, kNightHigh});
  // The same front as in Arrest; only the actors and the camera differ.
  AddClubFront(*set);
  AddActor(*set, Wearing(BoyCostumes()[2]), Act::Guard, {-0.1f, 0, 0.6f}, 175);
  AddActor(*set, RunnerLook(1), Act::Wave, {-2.1f, 0, 0.4f}, 135);
  AddActor(*set, RunnerLook(2), Act::Shrug, {2, 0, 0.2f}, 225);
  return sprite;
}

SpritePtr Yard(Gallery& gallery) {
  const auto [set, sprite] =
      gallery.AddPicture("Yard", {{1, 1.9f, -7}, {0, 1.4f, 0}, kDayLow, kDayHigh, kCardPixels});
  MeshBuilder mesh;
  mesh.Tiles({0, 0, 4}, {24, 20}, 2, palette::kGrass, palette::kGrass.Shaded(0.94f));
  // The leaping actor below is placed at height 0.75 over this block, which is 0.9 high, to show a
  // vault in progress.
  mesh.BevelBox({0, 0.45f, 0}, {0.5f, 0.9f, 2}, 0.05f, palette::kVaultable)
      .BevelBox({1.3f, 1.4f, 5}, {3, 2.8f, 1}, 0.06f, palette::kBrick);
  mesh.Box({1.3f, 2.7f, 4.45f}, {3, 0.16f, 0.2f}, palette::kClimbable);
  // The depth follows from x, so the tree at -4.5 stands at z 13.5 and the one at -2 at z 11.
  for (const float x : {-4.5f, -2.0f}) mesh.At({x, 0, 9 - x}).Add(*LeafyTreeMesh(x));
  Finish(*set, mesh);
  AddActor(*set, GirlLook(), Act::Leap, {0, 0.75f, -0.2f}, 110);
  return sprite;
}

// Draws both choices of the sky step from one viewpoint, so day and night differ only in sky,
// lights and material. The size of 800 by 560 suits the wider cards of a row of two.
SpritePtr Island(Gallery& gallery, bool night) {
  const auto [set, sprite] = gallery.AddPicture(
      night ? "Night" : "Day",
      {{0, 4, -24}, {0, 5, 10}, night ? kNightLow : kDayLow, night ? kNightHigh : kDayHigh, {800, 560}});
  MeshBuilder mesh, glow;
  mesh.Tiles({0, -0.5f, 15}, {70, 60}, 70, Rgb(0x3FB5E0), kWhite)
      .Faceted()
      .Ball({0, -1, 11}, {13, 2, 7}, palette::kSand)
      .Faceted(false);
  mesh.Box({0, 1.6f, 7.5f}, {14, 2.6f, 1}, kStone).Panel({0, 1.6f, 6.95f}, {2, 1.9f}, kIron);
  DrawBuilding(mesh.At({0, 0.5f, 12}), {10, 7, 5}, palette::kBrick, kWhite);
  for (const float x : {-7.5f, 7.5f}) DrawWatchtower(mesh.At({x, 0, 8}, kIdentity, Vec3(0.8f)), 6);
  // Both branches must have the same type: DrawNightSky returns nothing, so the builder returned
  // by Ball is cast to void.
  night ? DrawNightSky(glow, {11, 17, 40}) : void(glow.Ball({-12, 17, 40}, 2.6f, Rgb(0xFFE36B), 16));
  Finish(*set, mesh, night ? Material::Lit("Moonlit", Rgb(0x8C8FD8)) : PaintedMaterial());
  Finish(*set, glow, GlowingMaterial());
  return sprite;
}

// The ground colour serves twice, for the disc under the feet and for the upper end of the sky.
// The disc's top is at y 0, where the actor stands.
SpritePtr Portrait(Gallery& gallery, const Costume& costume, Act act, Color ground) {
  const auto [set, sprite] =
      gallery.AddPicture("Portrait", {{0, 1.4f, -4.4f}, {0, 1, 0}, kWhite, ground, kCardPixels});
  MeshBuilder mesh;
  Finish(*set, mesh.Cylinder(kDown * 0.12f, kZero, 0.75f, ground, 24));
  AddActor(*set, Wearing(costume), act, kZero, 168);
  return sprite;
}

}  // namespace

// The braces run the calls from left to right, and the sprites fill MenuPictures by position, so
// the order here must match its fields: day (false) before night (true), costumes last. The calls
// also take gallery places in turn, from x 0 for Rooftops to 2400 for the thirteenth. BoyCostumes
// must supply at least three entries.
MenuPictures AddMenuPictures() {
  Gallery& gallery = SceneObject::Create("Gallery").Add<Gallery>();
  const std::vector<Costume> costumes = BoyCostumes();
  return {Rooftops(gallery),
          Arrest(gallery),
          Cell(gallery),
          Robot(gallery),
          Acid(gallery),
          Helicopter(gallery),
          Door(gallery),
          Yard(gallery),
          Island(gallery, false),
          Island(gallery, true),
          {Portrait(gallery, costumes[0], Act::Wave, kDayHigh),
           Portrait(gallery, costumes[1], Act::Cheer, palette::kVaultable),
           Portrait(gallery, costumes[2], Act::Guard, palette::kBalance)}};
}

void AddMenuBackdrop() {
  SceneObject& roof = SceneObject::Create("Rooftop");
  roof.Add<Environment>(Atmosphere{.sunDirection = {0.5f, -0.6f, 0.62f},
                                   .sunColor = {0.48f, 0.38f, 0.26f},
                                   .ambientAbove = {0.68f, 0.66f, 0.8f},
                                   .skyTop = Rgb(0x6A3FC8),
                                   .skyHorizon = Rgb(0xFFB592),
                                   .fogStart = 30,
                                   .fogEnd = 190,
                                   .shadowDistance = 14});
  MeshBuilder mesh;
  mesh.Tiles({0, 0, -1}, {30, 12}, 1.5f, Rgb(0x8E7CC8), Rgb(0x8472BE))
      .BevelBox({0, 0.25f, 5}, {30, 0.5f, 0.6f}, 0.06f, palette::kBrick);
  // The red disc is 0.02 higher and 0.1 narrower than the gold one, which leaves a gold rim. Its
  // top at 0.18 is the height given to the three actors below, so both must change together.
  mesh.Cylinder({2, 0, 0.6f}, {2, 0.16f, 0.6f}, 1.75f, palette::kGold, 32)
      .Cylinder({2, 0, 0.6f}, {2, 0.18f, 0.6f}, 1.65f, Rgb(0xC8244F), 32);
  DrawWaterTank(mesh.At({6.2f, 0, 3.6f}, Yaw(20), Vec3(0.8f)));
  // The second row is farther off but 10 higher, so it shows above the first. Both depths lie
  // between the start and end of the fog, and the different seeds keep the rows from matching.
  DrawSkyline(mesh, 55, 70, 5, 1);
  DrawSkyline(mesh, 95, 110, 15, 2);
  AddScenery(roof, "Town", mesh.Build());
  AddClouds(roof, {0, -10, 0}, 170, Rgb(0xFFE0E6));
  AddActor(roof, BoyLook(), Act::Guard, {1.95f, 0.18f, -0.1f}, 200);
  AddActor(roof, GirlLook(), Act::Wave, {1, 0.18f, 0.7f}, 180);
  AddActor(roof, RobotLook(), Act::Idle, {3.05f, 0.18f, 0.8f}, 215);

  SceneObject& camera = SceneObject::Create("Camera", {0.35f, 1.5f, -5.9f}, Euler(1, 0, 0));
  camera.tag = "MainCamera";
  camera.Add<Camera>().fieldOfView = 44;
  camera.Add<AudioListener>();
}

}  // namespace content
