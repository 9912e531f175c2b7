/*
 * Builds the stations of the yard that are used on foot: plaza and track, decks and beams, slopes,
 * diving tower, dunes, loose crates and a coach. AddGroundStations calls one function for each,
 * and these pass nothing to one another, only adding children to the yard. Positions are worked
 * out so that neighbouring surfaces meet at the same height and edge, so a changed size usually
 * means moving what adjoins it.
 */
#include "content/art/figure/figure.h"
#include "content/art/figure/looks.h"
#include "content/art/painter.h"
#include "content/art/props.h"
#include "content/art/scenery.h"
#include "content/clips/exercise_clips.h"
#include "content/controllers/character_controller.h"
#include "content/scenes/yard/yard.h"
#include "content/templates/footsteps.h"
#include "engine/physics/rigid_body.h"
#include "game/core/demo/anim_graph_showcase.h"

namespace content {
namespace {

using namespace palette;

// Shared by the steps, both decks, the beams and the slope down, which have to meet at this
// height.
constexpr float kDeckHeight = 2;
constexpr Color kTrack = Rgb(0xE58B72);

// Swaps the floor's material for that of the named surface. The floor must already have a
// renderer, and it is handed back so that the call can be wrapped round the one that builds it.
SceneObject& SoundingLike(const char* surface, SceneObject& floor) {
  floor.Get<Renderer>()->SetMaterial(SurfaceMaterial(surface));
  return floor;
}

// A floor just proud of the lawn.
SceneObject& AddPaving(SceneObject& yard, std::string name, Vec3 center, Vec2 size, Color color) {
  constexpr float kProud = 0.03f;
  // The mesh is built first because the name is moved away in the next statement.
  const MeshPtr mesh = MeshBuilder().Tiles(kZero, size, 2, color, color.Shaded(0.95f)).Build(name);
  SceneObject& paving = AddScenery(yard, std::move(name), mesh, center + kUp * kProud);
  paving.Get<Renderer>()->castsShadows = false;
  // The box is 0.2 thick and centred 0.1 down, so its top is level with the visible paving.
  paving.Add<BoxCollider>(Vec3{size.x, 0.2f, size.y}, kDown * 0.1f);
  return paving;
}

void AddSolid(SceneObject& yard, std::string name, MeshPtr mesh, Vec3 position, float radius, float height) {
  AddScenery(yard, std::move(name), std::move(mesh), position)
      .Add<CapsuleCollider>(radius, height + radius, kUp * ((height - radius) / 2));
}

void AddPlaza(SceneObject& yard) {
  AddPaving(yard, "Plaza", {11, 0, -6}, {12, 12}, kPlaster);
  AddPaving(yard, "Track", {21, 0, 10}, {4, 60}, kTrack);
  MeshBuilder lines;
  // At 0.045 the lines lie above the track, which is at 0.03.
  for (const float x : {19.2f, 21.0f, 22.8f}) lines.Tiles({x, 0.045f, 10}, {0.08f, 60}, 60, kWhite, kWhite);
  AddUnshadowed(yard, "Lanes", lines.Build("Lanes"));
  AddYardLabel(yard, {21, 2.6f, 4}, "Running track", "Shift sprints, Tab walks");

  AddYardLabel(yard, {25, 2.6f, -4}, "Parkour lanes", "This way");

  // The seed varies the tree, the bush and the bearing of the bush from its tree. Seeds 3 and 6
  // give pink trees.
  int seed = 0;
  for (const Vec3 spot :
       {Vec3{1, 0, -9}, {15.5f, 0, 19}, {-5, 0, 34}, {-30, 0, 14}, {3, 0, -24}, {12, 0, 46}}) {
    ++seed;
    AddSolid(yard, "Tree", LeafyTreeMesh(seed, seed % 3 ? kLeaves : Rgb(0xF29BBE)), spot, 0.3f, 3.5f);
    AddScenery(yard, "Bush", BushMesh(seed), spot + Yaw(seed * 100) * kForward * 1.4f);
  }
}

// Steps lead up to one deck, two beams on to another, and a slope down from that.
void AddDecks(SceneObject& yard) {
  constexpr int kSteps = 16;
  constexpr float kTread = 0.4f;
  // There are 15 steps because the deck itself is the sixteenth rise of 0.125. Step 15 is 1.875
  // high and ends at z = 9, where the deck begins.
  for (int i = 1; i < kSteps; ++i) {
    const float height = kDeckHeight * i / kSteps;
    AddBlock(yard, "Step", {8, height / 2, 9 - kTread * (kSteps - i - 0.5f)}, {3, height, kTread}, kBrick,
             kPlaster.Shaded(i % 2 ? 1 : 0.93f));
  }
  SoundingLike(kWoodSurface, AddBlock(yard, "Deck", {8, 1, 12}, {7, kDeckHeight, 6}, kBrick, kWood));
  SoundingLike(kWoodSurface, AddBlock(yard, "Far deck", {8, 1, 23}, {7, kDeckHeight, 4}, kBrick, kWood));
  // Ramps rise towards +z, so the half turn puts the high end against the far deck at z = 25.
  AddRamp(yard, "Slope", {8, 1, 28}, {3, kDeckHeight, 6}, kSand, Yaw(180));

  // A beam is 0.24 thick and centred 0.12 below deck height, which makes its top flush with the
  // decks. It spans z = 15 to 21, exactly the space between them.
  const auto addBeam = [&](float x, float width) -> SceneObject& {
    return SoundingLike(kWoodSurface,
                        AddBlock(yard, "Beam", {x, kDeckHeight - 0.12f, 18}, {width, 0.24f, 6}, kBalance));
  };
  addBeam(6.5f, 0.5f).tag = "NarrowBeam";  // Too wide to be known for a beam by its shape.
  addBeam(9.5f, 0.3f);
  AddYardLabel(yard, {8, 3.6f, 6.5f}, "Steps and ledges", "Edges stop you. Hold E to drop off");
  AddYardLabel(yard, {8, 4.6f, 19}, "Balance beams");
}

void AddSlopes(SceneObject& yard) {
  constexpr float kHeight = 1.6f, kTopEdge = 16;
  AddBlock(yard, "Slope top", {-3, kHeight / 2, kTopEdge + 1.5f}, {7.5f, kHeight, 3}, kSlate, kPlaster);
  const struct {
    float x, degrees;
    Color color;
  } slopes[] = {{-0.5f, 15, kSand}, {-3, 30, kWood}, {-5.5f, 55, kBrick}};
  for (const auto& [x, degrees, color] : slopes) {
    // The height is fixed, so the angle sets the length: about 5.97 m at 15 degrees, 2.77 m at 30
    // and 1.12 m at 55. The high ends all meet the platform at kTopEdge.
    const float length = kHeight / std::tan(degrees * kDegToRad);
    AddRamp(yard, "Slope", {x, kHeight / 2, kTopEdge - length / 2}, {2.5f, kHeight, length}, color);
  }
  AddYardLabel(yard, {-3, 4, 16}, "Slopes", "The red one is too steep");
}

// Four ramps wind round it to a diving board, high enough for the hardest landing.
void AddTower(SceneObject& yard) {
  constexpr float kSide = 7, kRise = 3, kWalk = 2, kHeight = 4 * kRise, kOut = (kSide + kWalk) / 2,
                  kSlab = 0.3f;
  SceneObject& tower = yard.AddChild("Diving tower", {-18, 0, 28});
  MeshBuilder trim;
  for (int floor = 0; floor < 4; ++floor) {
    // A quarter turn per storey carries the ramp on to the next wall. The tilt, about 23 degrees,
    // makes it climb towards its local -x, where the landing is.
    const Quat side = Yaw(90 * floor), tilt = side * Euler(0, 0, -std::atan(kRise / kSide) * kRadToDeg);
    const float base = kRise * floor;
    AddBlock(tower, "Storey", kUp * (base + kRise / 2), {kSide, kRise, kSide}, floor % 2 ? kPlaster : kBrick,
             kPlaster);
    // Moving the slab half its thickness along its own tilted down direction puts the walking
    // surface, not the middle of the slab, on the line between the floors.
    SoundingLike(kWoodSurface,
                 AddBlock(tower, "Ramp", side * Vec3{0, base + kRise / 2, -kOut} + tilt * kDown * (kSlab / 2),
                          {std::hypot(kSide, kRise), kSlab, kWalk}, kBark, kWood, tilt));
    // The landing fills the corner, and the ramp of the next storey starts at its edge.
    SoundingLike(kWoodSurface, AddBlock(tower, "Landing", side * Vec3{-kOut, base + kRise - kSlab / 2, -kOut},
                                        {kWalk, kSlab, kWalk}, kBark, kWood));
    for (int wall = 0; wall < 4; ++wall) {
      for (const float x : {-1.8f, 1.8f})
        trim.At(kZero, Yaw(90 * wall)).Box({x, base + 1.7f, -kSide / 2}, {0.9f, 1.2f, 0.06f}, kSlate);
    }
  }
  // The windows left the builder turned to the last wall, so the placement is reset before the
  // flagpole.
  trim.At().Cylinder({-2.8f, kHeight, 2.8f}, {-2.8f, kHeight + 3.5f, 2.8f}, 0.06f, kSteel);
  trim.Prism({{0, 0}, {0, 1}, {1.8f, 0.5f}}, 0.03f, kVelvet, {-2.8f, kHeight + 2.4f, 2.8f});
  AddScenery(tower, "Trim", trim.Build("Tower trim"));
  // Joins the last landing to the diving board along the side where the first ramp starts, 12 m
  // up.
  SoundingLike(kWoodSurface, AddBlock(tower, "Gallery", {0, kHeight - kSlab / 2, -kOut},
                                      {kSide, kSlab, kWalk}, kBark, kWood));
  SoundingLike(kWoodSurface, AddBlock(tower, "Diving board", {0, kHeight - 0.1f, -kOut - kWalk},
                                      {1.4f, 0.2f, kWalk}, kBark, kPlaster));
  // The tower is passed as the parent, so the pit is placed relative to it, under the end of the
  // board.
  SoundingLike(kSandSurface, AddPaving(tower, "Sand pit", {0, 0, -9}, {6, 6}, kSand));
  AddYardLabel(tower, {6.5f, 3, -6.5f}, "High drop", "Walk up the tower");
  AddYardLabel(tower, {0, kHeight + 2.4f, -8}, "Hold E and go");
}

TexturePtr SpeckledTexture(const char* name, Color color) {
  return Painter(name, 32, 32)
      .Shade([color](Vec2 at) { return color.Shaded(0.93f + 0.14f * GradientNoise(at.x * 23, at.y * 23)); })
      .Finish(true);
}

// Fills a height grid of 21 by 21 samples and a 32 by 32 grid of layer weights, both row by row
// with x running fastest, before the collider and the terrain receive them.
void AddDunes(SceneObject& yard) {
  constexpr int kSamples = 21, kCells = 32;
  auto data = std::make_shared<TerrainData>(
      TerrainData{{kSamples, {18, 18}},
                  {{SpeckledTexture(kGrassSurface, kGrass)}, {SpeckledTexture(kSandSurface, kSand)}},
                  kCells});
  for (int i = 0; i < kSamples * kSamples; ++i) {
    const Vec2 at = Vec2(i % kSamples, i / kSamples) / (kSamples - 1.0f);
    // The product of sines is zero along the border, so the noise fades out there. The final 0.02
    // sinks the rim just under the lawn.
    const float mound = std::sin(kPi * at.x) * std::sin(kPi * at.y);
    data->field.heights.push_back(mound * (0.4f + 2 * GradientNoise(at.x * 3.3f, at.y * 3.3f)) - 0.02f);
  }
  for (int i = 0; i < kCells * kCells; ++i) {
    // Weights are taken at cell centres, hence the half, while the height samples reach both
    // edges.
    const Vec2 at = (Vec2(i % kCells, i / kCells) + 0.5f) / static_cast<float>(kCells);
    // The bounds are reversed so that sand lies inside: a distance of 0.35 gives 1, 0.375 gives
    // 0.5 and 0.4 gives 0. The noise makes the edge ragged.
    const float sand = InverseLerp(
        0.4f, 0.35f, Distance(at, Vec2(0.5f)) + 0.15f * (GradientNoise(at.x * 5, at.y * 5) - 0.5f));
    // Two weights per cell in the order of the layers, grass then sand, adding up to 1.
    data->splat.insert(data->splat.end(), {1 - sand, sand});
  }
  SceneObject& dunes = yard.AddChild("Dunes", {-24, 0, -18});
  dunes.Add<TerrainCollider>(data->field);
  dunes.Add<Terrain>(data);
  AddYardLabel(dunes, {13, 3.8f, 9}, "Dunes", "Hear grass turn to sand");
}

// A stack that tumbles down as the scene opens.
void AddCrates(SceneObject& yard) {
  const Vec3 spot{-7, 0, 4};
  for (int i = 0; i < 5; ++i) {
    // Centres start 1.5 m up and 1.3 m apart for crates of 0.8 m, tilted and out of line, so the
    // stack cannot stand.
    AddLooseCrate(yard, spot + Vec3{0.3f * (i % 3), 1.5f + 1.3f * i, 0.25f * (i % 2)}, 0.8f,
                  Euler(i * 12, i * 35, 0));
  }
  AddSolid(yard, "Barrel", BarrelMesh(kVelvet), spot + Vec3{-3.5f, 0, 1}, 0.4f, 1);
}

void AddCoach(SceneObject& yard) {
  const Vec3 spot{14.5f, 0.25f, 2};
  // Halving the height of the spot centres the podium, whose top then lies at 0.25, under the
  // coach's feet.
  AddBlock(yard, "Podium", spot * Vec3{1, 0.5f, 1}, {2, spot.y, 2}, kVelvet, kPlaster);
  SceneObject& coach = yard.AddChild("Coach", spot, Yaw(200));
  AddFigure(coach, "Figure", GirlLook());
  coach.Add<CapsuleCollider>(0.3f, 1.8f, kUp * 0.9f);
  coach.Add<Animator>(CharacterAnimations());
  coach.Add<Kelvo_ThirdPerson::AnimGraph>();
  auto& show = coach.Add<Mirel_ParkourSystem::AnimGraphShowcase>();
  show.exercises = {StarJumpsClip(), SquatsClip()};
  show.loop = JogOnTheSpotClip();
  show.gesture = CoachWaveClip();
}

}  // namespace

void AddGroundStations(SceneObject& yard) {
  AddPlaza(yard);
  AddDecks(yard);
  AddSlopes(yard);
  AddTower(yard);
  AddDunes(yard);
  AddCrates(yard);
  AddCoach(yard);
}

}  // namespace content
