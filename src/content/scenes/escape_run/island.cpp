/*
 * Surrounds the finished course with sky, sea, acid basins, landmarks and boats, and lays the
 * death zone beneath. AddIsland works from the course's footprints: Around turns a run of them
 * into a flat area, and SpotIn picks places in it. The `taken` list keeps things apart: it starts
 * with the footprints, gains the basins, and then each landmark and boat as it is placed. The
 * random streams have fixed seeds, so the layout repeats from build to build, and a draw added or
 * removed shifts whatever follows in that stream.
 */
#include "content/scenes/escape_run/island.h"

#include <algorithm>

#include "content/art/layers.h"
#include "content/art/painter.h"
#include "content/art/palette.h"
#include "content/art/prison/prison_props.h"
#include "content/art/scenery.h"
#include "content/templates/every_frame.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/particle_system.h"
#include "engine/scene/random.h"
#include "game/modes/escape_run/extras/scene_props.h"

namespace content {
namespace {

using namespace prison;

constexpr float kTextureMetres = 10;
// Measured from the edge of what is taken to the middle of the newcomer.
constexpr float kBuildingClearance = 11;

Atmosphere Sky(bool night) {
  if (!night)
    return {.sunDirection = {0.35f, -0.8f, 0.5f}, .fogStart = 45, .fogEnd = 120, .shadowDistance = 28};
  return {.sunDirection = {0.35f, -0.7f, 0.6f},
          .sunColor = {0.26f, 0.27f, 0.3f},
          .ambientAbove = {0.48f, 0.5f, 0.72f},
          .ambientBelow = {0.38f, 0.36f, 0.55f},
          .skyTop = Rgb(0x12103C),
          .skyHorizon = Rgb(0x4A3F94),
          .sunDisc = Rgb(0xE6EEFF),
          .fogStart = 35,
          .fogEnd = 120,
          .shadowDistance = 28};
}

// Rings on a plain ground, which repeat without a seam.
MaterialPtr Liquid(std::string name, Color ground, Color rings, float flatness) {
  Painter painter(name, 256, 256, ground);
  RandomStream random(3);
  for (int i = 0; i < 26; ++i) {
    // Nothing may cross the border, or the repeat would show. With a flatness up to 1, the inner
    // oval reaches at most 1.05 * 0.065 = 0.068 from the middle, within the 0.07 kept free.
    const Vec2 middle{random.Range(0.1f, 0.9f), random.Range(0.07f, 0.93f)},
        radii = Vec2(1, flatness) * random.Range(0.02f, 0.065f);
    painter.Oval(middle, radii, rings)
        .Oval(middle + Vec2(0, radii.y * 0.25f), radii * 0.8f, Lerp(ground, rings, 0.2f));
  }
  return Material::Unlit(std::move(name), kWhite, painter.Finish(true));
}

SceneObject& AddLiquid(SceneObject& parent, const char* name, Vec3 middle, Vec2 size, const MaterialPtr& look,
                       Vec2 drift) {
  // A copy, since the texture coordinates are rewritten below. They follow position, so 25 metres
  // take 2.5 repeats, and ripples are equally large on the sea and in a basin.
  auto mesh = std::make_shared<Mesh>(*MeshBuilder().Tiles(kZero, size, 24, kWhite, kWhite).Build(name));
  for (size_t i = 0; i < mesh->uvs.size(); ++i)
    mesh->uvs[i] = Vec2(mesh->positions[i].x, mesh->positions[i].z) / kTextureMetres;
  SceneObject& liquid = AddModel(parent, name, mesh, middle, kIdentity, look);
  AcidMovement& flow = liquid.Add<AcidMovement>();
  flow.scrollSpeedX = drift.x;
  flow.scrollSpeedY = drift.y;
  return liquid;
}

// The box round all pieces, with the height flattened away. Pieces from 0 to 10 and 14 to 20 with
// a margin of 8 give centre 10 and half-width 18. It needs at least one piece: with none, the
// opposite infinities add up to no number.
Bounds Around(std::span<const Bounds> pieces, float margin) {
  Vec3 low(kInfinity), high(-kInfinity);
  for (const Bounds& piece : pieces)
    low = Min(low, piece.center - piece.extents), high = Max(high, piece.center + piece.extents);
  return {Flat(low + high) / 2.0f, Flat((high - low) / 2.0f + margin)};
}

void AddAcidBasin(SceneObject& island, const Bounds& area, const MaterialPtr& acid, float level) {
  const Vec3 half = area.extents;
  SceneObject& pool =
      AddLiquid(island, "Acid", area.center + kUp * level, Vec2(half.x, half.z) * 2.0f, acid, {0.06f, 0.03f});
  ParticleSystem& fumes =
      pool.AddChild("Bubbles").Add<ParticleSystem>(ParticleSettings{.rate = 22,
                                                                    .loops = true,
                                                                    .playsOnEnable = true,
                                                                    .life = {1.2f, 2.4f},
                                                                    .speed = {0.6f, 1.4f},
                                                                    .size = {0.2f, 0.5f},
                                                                    .spread = 8,
                                                                    .area = half,
                                                                    .startColor = Rgb(0xE8FFB0),
                                                                    .endColor = kAcid.WithAlpha(0)});
  fumes.object().SetLayer(kDetailLayer);
  MeshBuilder rim;
  for (const float side : {-1.0f, 1.0f}) {
    // This pair of walls is 1 longer than the area and takes in the corners; the other pair is 1
    // shorter and fits between them. The pairs differ by 0.02 in height, and each stripe lies 0.03
    // above its wall.
    rim.Box({side * half.x, level - 0.2f, 0}, {1, 1.6f, 2 * half.z + 1}, kIron);
    rim.Box({0, level - 0.22f, side * half.z}, {2 * half.x - 1, 1.6f, 1}, kIron);
    rim.Tiles({side * half.x, level + 0.63f, 0}, {1, 2 * half.z + 1}, 1.4f, palette::kDeadly, kWhite);
    rim.Tiles({0, level + 0.61f, side * half.z}, {2 * half.x - 1, 1}, 1.4f, palette::kDeadly, kWhite);
  }
  AddUnshadowed(island, "Basin", rim.Build(), area.center);
}

void DrawChimneys(MeshBuilder& mesh, float height) {
  mesh.Cylinder({-1.5f, 0, 0}, {-1.5f, 5, 0}, 2.8f, palette::kSteel, 12)
      .Ball({-1.5f, 5, 0}, {2.8f, 1.2f, 2.8f}, kAcid.Shaded(0.85f), 12);
  mesh.Cylinder({-1.5f, 3.5f, 0}, {3, 3.5f, 0}, 0.5f, kIron, 6);
  for (int band = 0; band < 5; ++band) {
    // Each band starts at the width where the last one ended, so the stack narrows evenly from 1.4
    // to 0.9.
    mesh.Cone({3, height * band / 5, 0}, {3, height * (band + 1) / 5, 0}, 1.4f - 0.1f * band,
              1.3f - 0.1f * band, band % 2 ? kPaleStone : palette::kBrick, 8);
  }
}

void DrawLandmark(MeshBuilder& mesh, District district, float deckHeight, RandomStream& random) {
  constexpr Color kWalls[] = {palette::kBrick, Rgb(0xA9A0D9), Rgb(0xE8B98F), Rgb(0x8FB0DB)};
  const float height = deckHeight + random.Range(0.0f, 6.0f);
  if (random.Chance(district == District::Walls ? 0.5f : 0.18f)) return DrawWatchtower(mesh, height + 1);
  if (district == District::Works) return DrawChimneys(mesh, height + 7);
  if (district == District::Walls) {
    // The first is a pine, the other two are rocks of 3.5 and 4.5.
    for (int i = 0; i < 3; ++i)
      mesh.Add(*(i ? RockMesh(random.Range(0, 50), 2.5f + i) : PineMesh(random.Range(0, 50))));
    return;
  }
  const Vec3 size{random.Range(7.0f, 10.0f), height, random.Range(6.0f, 8.0f)};
  DrawBuilding(mesh, size, random.Pick(kWalls));
  mesh.Faceted().Cone(kUp * height, kUp * (height + 2.4f), size.z * 0.5f, 0, kRoof, 4).Faceted(false);
}

Vec3 SpotIn(const Bounds& area, RandomStream& random) {
  return area.center + area.extents * Vec3{random.Range(-1.0f, 1.0f), 0, random.Range(-1.0f, 1.0f)};
}

bool IsClear(const std::vector<Bounds>& taken, Vec3 spot) {
  // Distance over the ground to the nearest edge, zero inside the piece. Past the edge by 7 one
  // way and 4 the other is about 8.1, so the spot is refused; exactly 11 passes.
  return std::ranges::none_of(taken, [&](const Bounds& piece) {
    return Length(Flat(Max(Abs(spot - piece.center) - piece.extents, kZero))) < kBuildingClearance;
  });
}

// Each on a rock of its own, clear of the course and of the others.
void AddLandmarks(SceneObject& island, const Section& section, const Bounds& area, std::vector<Bounds>& taken,
                  RandomStream& random) {
  constexpr int kWanted = 7;
  // The tries are capped, so a crowded area ends up with fewer than seven landmarks and does not
  // hold up the build.
  for (int tries = 0, placed = 0; tries < 120 && placed < kWanted; ++tries) {
    const Vec3 spot = SpotIn(area, random);
    if (!IsClear(taken, spot)) continue;
    MeshBuilder mesh;
    mesh.Faceted()
        .Cone(kDown, kUp * 0.7f, 9, 7.4f, palette::kSand, 7)
        .Cone(kUp * 0.7f, kUp * 1.3f, 7, 6.4f, palette::kGrass, 7)
        .Faceted(false);
    DrawLandmark(mesh.At(kUp * 1.3f), section.district, section.plaza->position().y, random);
    AddUnshadowed(island, "Landmark", mesh.Build(), spot, Yaw(90 * random.Range(0, 4)));
    taken.push_back({spot, Vec3(3)});
    ++placed;
  }
}

void AddBoat(SceneObject& island, const Bounds& area, std::vector<Bounds>& taken, RandomStream& random) {
  // At most one boat, and none if 20 spots in a row are refused.
  for (int tries = 0; tries < 20; ++tries) {
    const Vec3 spot = SpotIn(area, random);
    if (!IsClear(taken, spot)) continue;
    MeshBuilder boat;
    boat.Prism({{-2.4f, 0.8f}, {3, 0.9f}, {1.8f, -0.2f}, {-2, -0.2f}}, 1.6f, kWhite)
        .Beam(kZero, kUp * 6.4f, 0.14f, palette::kBark);
    boat.Prism({{-2.4f, 1.4f}, {-0.15f, 6.2f}, {-0.15f, 1.4f}}, 0.05f, Rgb(0xFF6FAE));
    boat.Prism({{0.15f, 1.3f}, {0.15f, 5.4f}, {2.7f, 1.3f}}, 0.05f, palette::kPlaster);
    AddUnshadowed(island, "Boat", boat.Build(), spot, Euler(6, random.Range(0.0f, 360.0f), 0));
    taken.push_back({spot, kZero});
    return;
  }
}

// A ring of gulls that wheels overhead.
void AddGulls(SceneObject& sky) {
  RandomStream random(2);
  MeshBuilder flock;
  for (int i = 0; i < 12; ++i) {
    // Whole-number division puts gulls 0 to 2 near 0 degrees, 3 to 5 near 90 and so on, giving
    // four loose groups.
    const Quat bearing = Yaw(i / 3 * 90 + random.Range(0.0f, 30.0f));
    flock.At(bearing * Vec3{random.Range(34.0f, 46.0f), random.Range(20.0f, 28.0f), 0},
             bearing * Euler(0, 180, 20));
    flock.Ball(kZero, {0.16f, 0.14f, 0.55f}, kWhite, 5);
    for (const float side : {-1.0f, 1.0f}) {
      flock.Box({side * 0.4f, 0.14f, 0}, {0.8f, 0.04f, 0.4f}, kWhite, Euler(0, 0, side * 22));
      flock.Box({side * 1.05f, 0.2f, -0.06f}, {0.64f, 0.04f, 0.26f}, palette::kSlate,
                Euler(0, 0, side * -16));
    }
  }
  SceneObject& gulls = AddModel(sky, "Gulls", flock.Build(), kZero, kIdentity, GlowingMaterial());
  RotateObject& wheel = gulls.Add<RotateObject>();
  wheel.rotationAxis = kUp;
  wheel.speed = 7;
}

// The clouds keep their distance.
void AddWeather(SceneObject& island, bool night) {
  island.Add<Environment>(Sky(night));
  const Ref<SceneObject> sky = island.AddChild("Sky");
  AddClouds(*sky, kZero, 95, night ? Rgb(0x6E66B8) : kWhite);
  for (const auto& cloud : sky->GetAllInChildren<MeshRenderer>()) cloud->isStatic = false;
  if (!night) AddGulls(*sky);
  sky->Add<EveryFrame>([sky] {
    // Follows the camera over the ground only; the sky's height stays at zero, so climbing still
    // brings the clouds nearer.
    if (const auto camera = Camera::Main()) sky->SetPosition(Flat(camera->position()));
  });
}

}  // namespace

void AddIsland(Course& course, const std::vector<size_t>& firstPieces, bool night) {
  SceneObject& island = SceneObject::Create("Island");
  AddWeather(island, night);
  // A margin of 170 puts the sea's edge beyond the camera's far clip of 124, seen from anywhere on
  // the course.
  const Bounds whole = Around(course.footprints, 170);
  const MaterialPtr sea = night ? Liquid("Sea", Rgb(0x24348A), Rgb(0x4A62C0), 0.3f)
                                : Liquid("Sea", Rgb(0x35AEE0), Rgb(0x9FE2F5), 0.3f);
  AddLiquid(island, "Sea", whole.center, Vec2(whole.extents.x, whole.extents.z) * 2.0f, sea, {0.02f, 0.01f});
  // The zone is 20 high with its middle 10 below the acid level, so its top is level with it.
  AddZone(island, "Death zone", whole.center + kUp * (kAcidLevel - 10), WithY(whole.extents * 2.0f, 20)).tag =
      "DeathZone";

  const MaterialPtr acid = Liquid("Acid", Rgb(0x9CF514), Rgb(0xF6FFB0), 1);
  // A copy, so the spans that piecesOf makes into the course's own list stay valid while this one
  // grows.
  std::vector<Bounds> taken = course.footprints;
  const auto piecesOf = [&](size_t i) {
    // With first pieces 0, 5 and 9 and 12 footprints, the sections get 0-4, 5-8 and 9-11.
    const size_t end = i + 1 < firstPieces.size() ? firstPieces[i + 1] : course.footprints.size();
    return std::span(course.footprints).subspan(firstPieces[i], end - firstPieces[i]);
  };
  // All basins go in before any landmark, so that a landmark also keeps clear of the next
  // section's acid. A Works section needs two footprints or more, as its first is left out.
  for (size_t i = 0; i < course.sections.size(); ++i) {
    if (course.sections[i].district != District::Works) continue;
    // Neighbouring basins overlap, so each lies at a level of its own.
    AddAcidBasin(island, Around(piecesOf(i).subspan(1), 8), acid, kAcidLevel - 0.1f * (i % 2));
    // Blocks 2 less than the basin covers, which still leaves landmark middles 9 clear of its
    // edge: 6 + 11 - 8.
    taken.push_back(Around(piecesOf(i).subspan(1), 6));
  }
  RandomStream random(11);
  for (size_t i = 0; i < course.sections.size(); ++i) {
    AddLandmarks(island, course.sections[i], Around(piecesOf(i), 28), taken, random);
    AddBoat(island, Around(piecesOf(i), 42), taken, random);
  }
}

}  // namespace content
