/*
 * Builds solid blocks for obstacles and houses and lays flat paint on their sides. AddObstacle and
 * AddHouse each add a block, then hand PaintSides a callback that fills one side at a time with
 * chevrons, windows or bricks. The painters work in the side's own space, x from its middle and y
 * up from its bottom, so they need only its width and height.
 */
#include "content/templates/obstacles.h"

#include "content/art/layers.h"
#include "content/art/palette.h"
#include "content/art/props.h"
#include "content/clips/parkour/obstacle_clips.h"
#include "engine/scene/random.h"

namespace content {
namespace {

constexpr float kHurdleDepth = 0.28f;
constexpr float kRelief = 0.012f;  // Of what is painted on a wall.
constexpr Color kGlass = Rgb(0x7FB8E6);

// Calls `paint` for each upright side of a box, with the builder at the side's bottom middle and looking at
// it.
template <class Paint>
void PaintSides(SceneObject& box, Vec3 size, const Paint& paint) {
  MeshBuilder mesh;
  for (int side = 0; side < 4; ++side) {
    const Quat looking = Yaw(90 * side);
    // A box of 4 by 2.5 m has sides 4 m wide at 1.25 m from its middle, and sides 2.5 m wide at 2
    // m from it.
    const float width = side % 2 ? size.z : size.x, depth = side % 2 ? size.x : size.z;
    paint(mesh.At(looking * Vec3{0, -size.y / 2, -depth / 2 - kRelief}, looking), width);
  }
  AddUnshadowed(box, "Facade", mesh.Build("Paint")).SetLayer(kDetailLayer);
}

void PaintChevrons(MeshBuilder& mesh, float width, float height) {
  constexpr float kPitch = 0.8f;
  // Whole chevrons only: a 2.5 m side gets 3, at -0.8, 0 and 0.8, and the 0.28 m end of a hurdle
  // gets none.
  const int count = static_cast<int>(width / kPitch);
  // Below about 0.69 m the share of the height wins: 0.4 m gives 0.14, where 0.45 off the top
  // would be under the floor.
  const float y = std::max(height - 0.45f, height * 0.35f);
  for (int i = 0; i < count; ++i) {
    const Vec3 tip{(i - (count - 1) / 2.0f) * kPitch, y + 0.14f, 0}, band = kUp * 0.09f;
    const Vec3 left = tip + Vec3{-0.2f, -0.16f, 0}, right = tip + Vec3{0.2f, -0.16f, 0};
    mesh.Quad(left, left + band, tip + band, tip, palette::kPlaster)
        .Quad(tip, tip + band, right + band, right, palette::kPlaster);
  }
}

void PaintWindows(MeshBuilder& mesh, float width, float height) {
  constexpr Vec2 kBay{1.5f, 2.1f};
  const int columns = static_cast<int>(width / kBay.x);
  // A 6 m wall gets rows at 4.95 and 2.85; the next, at 0.75, would be too near the ground.
  for (float y = height - 1.05f; y > 0.9f; y -= kBay.y) {
    for (int i = 0; i < columns; ++i) {
      const Vec3 middle{(i - (columns - 1) / 2.0f) * kBay.x, y, 0};
      mesh.Panel(middle, {0.8f, 1}, palette::kPlaster)
          .Panel(middle + kBack * kRelief, {0.64f, 0.84f}, kGlass);
    }
  }
}

void PaintBricks(MeshBuilder& mesh, float width, float height, Color walls, RandomStream& random) {
  constexpr Vec2 kCourse{0.62f, 0.3f};
  for (int row = 0; (row + 2) * kCourse.y < height; ++row) {
    // Every other row starts half a brick further along.
    for (float x = kCourse.x * (0.7f + 0.5f * (row % 2)); x < width - kCourse.x * 0.6f; x += kCourse.x) {
      if (!random.Chance(0.2f)) continue;
      mesh.Panel({x - width / 2, (row + 1) * kCourse.y, 0}, kCourse - 0.06f,
                 walls.Shaded(random.Range(0.8f, 0.9f)));
    }
  }
}

}  // namespace

float HeightOf(Obstacle kind) {
  // In the order of Obstacle, whose value is the index.
  constexpr float kHeights[] = {kStepHeight, kVaultHeight, kVaultHeight, kChestHeight, kHeadHeight};
  return kHeights[static_cast<int>(kind)];
}

SceneObject& AddObstacle(SceneObject& parent, Obstacle kind, Vec3 foot, float width, float depth, float yaw) {
  const Vec3 size{width, HeightOf(kind), kind == Obstacle::Hurdle ? kHurdleDepth : depth};
  SceneObject& obstacle =
      AddBlock(parent, "Obstacle", foot + Yaw(yaw) * Vec3{0, size.y / 2, size.z / 2}, size,
               palette::kVaultable, Lerp(palette::kVaultable, palette::kPlaster, 0.3f), Yaw(yaw));
  PaintSides(obstacle, size, [&](MeshBuilder& mesh, float side) { PaintChevrons(mesh, side, size.y); });
  return obstacle;
}

SceneObject& AddHouse(SceneObject& parent, Vec3 low, Vec3 high, Color walls, Facade facade) {
  const Vec3 size = Abs(high - low);
  SceneObject& house =
      AddBlock(parent, "House", (low + high) / 2.0f, size, walls, Lerp(walls, palette::kPlaster, 0.6f));
  // Seeded by the size, so a house looks the same each time it is built. One stream runs through
  // all four sides, so their bricks differ.
  RandomStream random(RoundToInt(size.x * 31 + size.y * 7));
  PaintSides(house, size, [&](MeshBuilder& mesh, float width) {
    facade == Facade::Windows ? PaintWindows(mesh, width, size.y)
                              : PaintBricks(mesh, width, size.y, walls, random);
  });
  return house;
}

}  // namespace content
