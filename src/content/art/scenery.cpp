/*
 * Generates landscape meshes from simple solids, using seeded random streams where shapes vary.
 * Each draw advances its stream, so adding or reordering draws changes the shapes that come after.
 * AddHills and AddClouds use fixed seeds, merge a whole ring into one mesh and pass it to
 * AddBackdrop, which takes it out of shadowing.
 */
#include "content/art/scenery.h"

#include "content/art/props.h"
#include "engine/scene/random.h"

namespace content {
namespace {

// One large ball with three smaller ones round it. Steps of 120 degrees with up to 60 of jitter
// keep those at least 60 degrees apart. The builder is left faceted for whatever is added next.
void AddClump(MeshBuilder& builder, RandomStream& random, Vec3 center, float radius, Color color) {
  builder.Faceted().Ball(center, radius, color, 7);
  for (int i = 0; i < 3; ++i) {
    const Vec3 offset = Yaw(i * 120 + random.Range(0.0f, 60.0f)) * Vec3{0, -0.25f, 0.7f} * radius;
    builder.Ball(center + offset, radius * 0.65f, Lerp(color, palette::kGrass, i * 0.25f), 6);
  }
}

void AddBackdrop(SceneObject& parent, const char* name, MeshPtr mesh, Vec3 center, MaterialPtr material) {
  Renderer& renderer =
      *AddModel(parent, name, std::move(mesh), center, kIdentity, std::move(material)).Get<Renderer>();
  // Must come after AddModel, which turns shadow casting on for lit materials.
  renderer.castsShadows = renderer.receivesShadows = false;
}

}  // namespace

MeshPtr LeafyTreeMesh(int seed, Color leaves) {
  RandomStream random(seed);
  const float height = random.Range(2.4f, 3.6f);
  MeshBuilder builder;
  builder.Cone(kZero, kUp * height, 0.28f, 0.16f, palette::kBark, 6);
  // The crown dips below the top of the trunk, so no gap shows: at a height of 3 its main ball is
  // centred at 4 with a radius of 1.56 and reaches down to 2.44.
  AddClump(builder, random, kUp * (height + 1), height * 0.52f, leaves);
  return builder.Build("Tree");
}

MeshPtr PineMesh(int seed, Color needles) {
  const float height = RandomStream(seed).Range(5.0f, 8.0f);
  MeshBuilder builder;
  builder.Faceted().Cone(kZero, kUp * height * 0.3f, 0.25f, 0.2f, palette::kBark, 5);
  for (int tier = 0; tier < 3; ++tier) {
    // Tiers start at 0.2, 0.4 and 0.6 of the height and are each 0.4 tall, so they overlap by half
    // and the last ends exactly at `height`. Higher ones are narrower and lighter.
    const Vec3 base = kUp * height * (0.2f + 0.2f * tier);
    builder.Cone(base, base + kUp * height * 0.4f, height * (0.27f - 0.06f * tier), 0,
                 needles.Shaded(0.9f + 0.1f * tier), 7);
  }
  return builder.Build("Pine");
}

MeshPtr BushMesh(int seed, Color leaves) {
  RandomStream random(seed);
  MeshBuilder builder;
  // The radius is at least 0.5 and the centre at 0.4, so the bush is always sunk a little into the
  // ground.
  AddClump(builder, random, kUp * 0.4f, random.Range(0.5f, 0.75f), leaves);
  return builder.Build("Bush");
}

MeshPtr RockMesh(int seed, float size, Color color) {
  RandomStream random(seed);
  MeshBuilder builder;
  // Leans up to 25 degrees and faces any way. The frame holds for both balls, so the smaller one
  // tilts with the larger, and the low centre buries part of the rock.
  builder.Faceted().At(kUp * size * 0.15f, Euler(random.InsideUnitSphere() * Vec3{25, 180, 25}));
  builder.Ball(kZero, Vec3{0.6f, 0.42f, 0.48f} * size, color, 5);
  return builder.Ball(kRight * size * 0.45f, size * 0.3f, color.Shaded(0.9f), 5).Build("Rock");
}

MeshPtr BarrelMesh(Color color) {
  MeshBuilder builder;
  builder.Cylinder(kZero, kUp * 0.9f, 0.3f, color);
  for (const float y : {0.2f, 0.64f}) builder.Cylinder(kUp * y, kUp * (y + 0.06f), 0.32f, color.Shaded(0.7f));
  return builder.Build("Barrel");
}

MeshPtr FenceMesh(float length, Color color) {
  MeshBuilder builder;
  // A length of 6 gives two spans and three posts 3 apart. The minimum of one avoids dividing by
  // zero for short fences.
  const int spans = std::max(1, RoundToInt(length / 2.5f));
  for (int i = 0; i <= spans; ++i) builder.Box({length * i / spans, 0.6f, 0}, {0.14f, 1.2f, 0.14f}, color);
  for (const float y : {0.45f, 0.95f})
    builder.Box({length / 2, y, 0}, {length, 0.13f, 0.06f}, color.Shaded(0.93f));
  return builder.Build("Fence");
}

MeshPtr CrateMesh(float size, Color color) {
  MeshBuilder builder;
  // Drawn at unit size and scaled by the frame. The body reaches 0.46 and the boards 0.5, so the
  // frame stands proud and the crate still fits its full size.
  builder.At(kZero, kIdentity, Vec3(size)).Box(kZero, Vec3(0.92f), color);
  const Color frame = color.Shaded(0.78f);
  for (int side = 0; side < 4; ++side) {
    // Each side adds a single corner post, so four turns give four without doubles. The rails are
    // 0.76 long to fit between posts that begin at 0.38.
    builder.At(kZero, Yaw(90 * side), Vec3(size)).Box({0.44f, 0, 0.44f}, {0.12f, 1, 0.12f}, frame);
    for (const float y : {-0.44f, 0.44f}) builder.Box({0, y, 0.44f}, {0.76f, 0.12f, 0.12f}, frame);
    builder.Box({0, 0, 0.46f}, {1.1f, 0.11f, 0.05f}, color.Shaded(0.88f), Euler(0, 0, 45));
  }
  return builder.Build("Crate");
}

void AddHills(SceneObject& parent, Vec3 center, float radius, Color color) {
  constexpr int kPeaks = 34;
  RandomStream random(7);
  MeshBuilder builder;
  builder.Faceted();
  for (int i = 0; i < kPeaks; ++i) {
    const Quat bearing = Yaw(360.0f * i / kPeaks);
    // Peaks are about 10.6 degrees apart and wide enough for their feet to overlap as seen from
    // the centre, so the ring has no gaps.
    const float width = radius * random.Range(0.16f, 0.26f);
    const float height = width * random.Range(0.45f, 1.0f);
    // The extra turn shows a different side of each seven-sided peak.
    builder.At(bearing * kForward * radius * random.Range(1.0f, 1.3f), Yaw(i * 77));
    builder.Lathe(kDown, kUp,
                  {{width, 0}, {width * 0.55f, height * 0.65f}, {width * 0.2f, height * 0.95f}, {0, height}},
                  Lerp(color, palette::kSlate, random.Range(0.0f, 0.45f)), 7);
  }
  AddBackdrop(parent, "Hills", builder.Build("Hills"), center, PaintedMaterial());
}

void AddClouds(SceneObject& parent, Vec3 center, float radius, Color color) {
  constexpr int kClouds = 16;
  RandomStream random(11);
  MeshBuilder builder;
  for (int i = 0; i < kClouds; ++i) {
    // Clouds are 22.5 degrees apart and the jitter stays under 15, so their bearings never meet or
    // change order.
    const Quat bearing = Yaw(360.0f * i / kClouds + random.Range(0.0f, 15.0f));
    const float height = random.Range(0.22f, 0.5f);
    const float reach = random.Range(0.6f, 1.0f);
    // The balls below are in cloud units, which the frame scales to between 0.03 and 0.055 of the
    // radius. Turning by the bearing sets the long side across the view from the centre.
    builder.At(bearing * Vec3{0, height, reach} * radius, bearing,
               Vec3(radius * random.Range(0.03f, 0.055f)));
    builder.Ball(kZero, Vec3{1.3f, 0.75f, 1}, color, 8);
    builder.Ball({-1.3f, -0.2f, 0}, Vec3{1, 0.45f, 0.8f}, color.Shaded(0.97f), 8);
    builder.Ball({1.4f, -0.15f, 0}, Vec3{1.1f, 0.5f, 0.8f}, color.Shaded(0.98f), 8);
  }
  AddBackdrop(parent, "Clouds", builder.Build("Clouds"), center, GlowingMaterial());
}

}  // namespace content
