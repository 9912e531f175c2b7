/*
 * Builds five parkour lanes, each a child of the yard with its own paving and with z running along
 * it. The helpers at the top make the paving, roofs and ramps that the lanes share. AddLaneLinks
 * later finds the lanes and their solids by name and relies on the order in which they were added,
 * so renaming or reordering them here changes the routes of the runners.
 */
#include "content/scenes/yard/parkour_stations.h"

#include "content/art/palette.h"
#include "content/art/props.h"
#include "content/scenes/yard/yard.h"
#include "content/templates/footsteps.h"
#include "content/templates/ledges.h"
#include "content/templates/obstacles.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"

namespace content {
namespace {

constexpr float kLaneWidth = 4;
constexpr Color kWalls[] = {Rgb(0x8FB8E8), Rgb(0xE8A0B4), Rgb(0xB9A3E3), Rgb(0x9AD1C0)};

// The two ends along the lane and the height of the top.
struct Roof {
  float from, to, height;
};

SceneObject& AddLane(SceneObject& yard, const char* name, Vec3 start, float length, float left = -3,
                     float right = 3) {
  SceneObject& lane = yard.AddChild(name, start);
  // The paving begins 4 m before the lane's origin and ends at its length: 44 gives z = -4 to 44.
  // It is raised by 0.006 so as not to coincide with the lawn.
  const Vec3 middle{(left + right) / 2, 0.006f, length / 2 - 2};
  const MeshPtr paving =
      MeshBuilder()
          .Tiles(middle, {right - left, length + 4}, 2, palette::kSand, palette::kSand.Shaded(0.96f))
          .Build("Paving");
  SceneObject& floor = AddScenery(lane, "Paving", paving, kZero, kIdentity, SurfaceMaterial(kSandSurface));
  floor.Get<Renderer>()->castsShadows = false;
  floor.Add<BoxCollider>(Vec3{right - left, 0.2f, length + 4}, middle + kDown * 0.1f);
  return lane;
}

void AddRoof(SceneObject& lane, const Roof& roof, Color walls, Facade facade = Facade::Windows) {
  AddHouse(lane, {-kLaneWidth / 2, 0, roof.from}, {kLaneWidth / 2, roof.height, roof.to}, walls, facade);
}

void AddRampTo(SceneObject& lane, const Roof& roof) {
  // Twice as long as high, about 27 degrees. A roof of 2.5 m at z = 9 gets a ramp from z = 4.
  const float length = roof.height * 2;
  AddRamp(lane, "Ramp", {0, roof.height / 2, roof.from - length / 2}, {kLaneWidth, roof.height, length},
          palette::kWood)
      .Get<Renderer>()
      ->SetMaterial(SurfaceMaterial(kWoodSurface));
}

// Every obstacle move in turn, ending high enough for a roll.
void AddVaultLane(SceneObject& yard) {
  SceneObject& lane = AddLane(yard, "Vaults", kVaultLane, 44);
  AddYardLabel(lane, {0, 3, 4}, "Vaults", "Hold Space and run at anything orange");
  AddObstacle(lane, Obstacle::Step, {0, 0, 5}, kLaneWidth);
  AddObstacle(lane, Obstacle::Hurdle, {0, 0, 12}, kLaneWidth);
  AddObstacle(lane, Obstacle::Box, {0, 0, 17}, kLaneWidth);
  AddObstacle(lane, Obstacle::Block, {0, 0, 24}, kLaneWidth, 7);
  // Stands on top of the Block, so it takes its base from the Block's height.
  AddObstacle(lane, Obstacle::Wall, {0, HeightOf(Obstacle::Block), 27.5f}, kLaneWidth, 3.5f);
}

// Level gaps of 2, 3 and 4 m, two up, one down, a parapet, and a fall with no room to roll.
void AddRoofLane(SceneObject& yard) {
  // Keep these in order along the lane, because LinkRoofs joins each roof to the next one added.
  constexpr Roof kRoofs[] = {{9, 12, 2.5f},  {14, 18, 2.5f},        {21, 25, 2.5f},
                             {29, 33, 2.5f}, {35.5f, 39, 3.3f},     {41.5f, 45, 4.1f},
                             {48, 52, 3.4f}, {54.8f, 55.18f, 3.4f}, {57.5f, 61, 3.4f}};
  SceneObject& lane = AddLane(yard, "Roofs", kRoofLane, 70);
  AddYardLabel(lane, {0, 4.6f, 7}, "Rooftops", "Hold Space and run at the edge");
  AddRampTo(lane, kRoofs[0]);
  for (size_t i = 0; i < std::size(kRoofs); ++i) AddRoof(lane, kRoofs[i], kWalls[i % std::size(kWalls)]);
  AddObstacle(lane, Obstacle::Hurdle, {0, 0, 67.8f}, kLaneWidth);
}

void AddWallRunLane(SceneObject& yard) {
  SceneObject& lane = AddLane(yard, "Wall Run", kWallRunLane, 12);
  AddYardLabel(lane, {0, 3.2f, 5}, "Wall run", "Space runs up, Space again leaps off");
  AddRoof(lane, {9, 11, 5.5f}, palette::kBrick, Facade::Masonry);
  constexpr float kHeight = 3.7f;  // Too high to grab from the ground.
  // Covers just 1.2 m of a wall 4 m wide. The rest has no ledge.
  AddLedge(lane, {0.8f, kHeight, 9}, {2, kHeight, 9});
}

// A face to work up, a corner, and two balconies with nothing under them for the feet.
void AddTower(SceneObject& yard) {
  constexpr float kFace = 9, kSide = 7, kRear = 13, kBalconyEnd = 17, kLow = 2.6f, kTop = 6;
  // The lane is widened to the right to make room for the tower's side and balconies.
  SceneObject& lane = AddLane(yard, "Tower", kTowerLane, 20, -3, 13);
  AddYardLabel(lane, {1.5f, 3.6f, 3}, "Climbing tower", "Space grabs yellow, WASD moves, E lets go");
  AddYardLabel(lane, {4.4f, 3.7f, 8.4f}, "Far holds", "Direction + Space");
  AddYardLabel(lane, {3, 8.4f, 11}, "Climb down", "Press E at a yellow edge");
  AddHouse(lane, {-0.6f, 0, kFace}, {kSide, kTop, kRear}, kWalls[0], Facade::Masonry);
  const auto onFace = [&](float left, float right, float y) {
    AddLedge(lane, {left, y, kFace}, {right, y, kFace});
  };
  onFace(0, 3, kLow);
  // The holds go up by 0.7, 1.25 and 1.45 m. This one and the next overlap by 0.15 m sideways.
  onFace(0, 1.2f, 3.3f);
  onFace(1.05f, 2.25f, 4.55f);
  onFace(0, 3, kTop);
  // Starts 0.9 m beyond the end of the first hold, and runs one ledge depth past the corner to
  // meet the ledge on the side.
  onFace(3.9f, kSide + kLedgeDepth, kLow);
  AddLedge(lane, {kSide, kLow, kFace}, {kSide, kLow, kRear});
  // Of the ledges at this height, this one has a balcony floor behind it to climb on to.
  AllowClimbingUp(AddLedge(lane, {kSide, kLow, kRear}, {kSide, kLow, kBalconyEnd}));
  AddLedge(lane, {kSide, kTop, kRear}, {kSide, kTop, kBalconyEnd});
  // The low balcony must come first, since LinkBalcony takes the first one and looks for a ledge
  // along its edge. Blocks are centred 0.15 below y, so the floor is level with the ledge.
  for (const float y : {kLow, kTop})
    AddBlock(lane, "Balcony", {kSide - 1.5f, y - 0.15f, (kRear + kBalconyEnd) / 2},
             {3, 0.3f, kBalconyEnd - kRear}, palette::kWood);
  // Reaches from the ground to the underside of the high balcony at 5.7 m, passing through the low
  // one.
  AddBlock(lane, "Pillar", {kSide - 2.7f, (kTop - 0.3f) / 2, kBalconyEnd - 0.3f}, {0.4f, kTop - 0.3f, 0.4f},
           palette::kPlaster);
}

// Three bars between two roofs, then a leap to a wall. Were it lower, that leap would prefer the ground.
void AddSwingLane(SceneObject& yard) {
  constexpr Roof kStart{9, 12, 4.3f}, kEnd{19.8f, 26, 3.6f}, kWall{28.6f, 32, 5.4f};
  // The step is about 1.93 m long, so it has little room to grow.
  constexpr Vec3 kBarStep{0, -0.35f, 1.9f};  // Under 2 m, which is as far as a runner reaches.
  SceneObject& lane = AddLane(yard, "Swings", kSwingLane, 44);
  AddYardLabel(lane, {0, 6.2f, 6}, "Swing bars", "Leap, and keep Space down");
  AddRampTo(lane, kStart);
  AddRoof(lane, kStart, kWalls[1]);
  for (int i = 0; i < 3; ++i) {
    // The bars hang at z = 14.8, 16.7 and 18.6, dropping from 6.3 to 5.6 m. LinkSwings climbs from
    // the first added to the last.
    const Vec3 middle = Vec3{0, 6.3f, 14.8f} + kBarStep * static_cast<float>(i);
    AddSwingBar(lane, middle + kLeft * 1.5f, middle + kRight * 1.5f, 0);
  }
  AddRoof(lane, kEnd, kWalls[2]);
  AddRoof(lane, kWall, kWalls[3], Facade::Masonry);
  // Runs along the top edge of the wall, 2.6 m beyond the second roof and 1.8 m above it.
  AddLedge(lane, {-1.5f, kWall.height, kWall.from}, {1.5f, kWall.height, kWall.from});
}

}  // namespace

void AddParkourStations(SceneObject& yard) {
  AddVaultLane(yard);
  AddRoofLane(yard);
  AddWallRunLane(yard);
  AddTower(yard);
  AddSwingLane(yard);
}

}  // namespace content
