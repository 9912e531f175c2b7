/*
 * Turns the plaza of every section into a checkpoint with an arch, a title and a zone that carries
 * its Level. AddCheckpoints goes through the sections in course order and appends each Level to
 * the manager, so a level's index is its place in that list. All but the first plaza also get
 * confetti and a chime, wired to the zone.
 */
#include "content/art/layers.h"
#include "content/art/prison/prison_props.h"
#include "content/art/sound/sounds.h"
#include "content/art/ui/theme.h"
#include "content/scenes/escape_run/escape_run.h"
#include "engine/render/particle_system.h"
#include "engine/ui/text.h"
#include "game/modes/escape_run/progress/level.h"
#include "game/modes/escape_run/progress/trigger_object_activator.h"

namespace content {
namespace {

using namespace prison;

// The arch stands 0.4 inside the plaza's front edge, at 4.5 - 0.4 = 4.1 from the middle.
constexpr float kArchAt = kPlazaSize / 2 - 0.4f, kArchHeight = 3.7f;

void AddArch(SceneObject& plaza, const std::string& title) {
  MeshBuilder mesh;
  mesh.Cylinder(kZero, kUp * 0.02f, 1.7f, kWhite, 24).Cylinder(kZero, kUp * 0.03f, 1.45f, theme::kGo, 24);
  mesh.BevelBox({0, kArchHeight, kArchAt}, {4.5f, 0.8f, 0.3f}, 0.08f, theme::kPlum);
  for (const float x : {-2.1f, 2.1f}) {
    mesh.Box({x, kArchHeight / 2, kArchAt}, {0.14f, kArchHeight, 0.14f}, kIron)
        .Ball({x, kArchHeight + 0.6f, kArchAt}, 0.26f, kLampLight, 6);
  }
  AddScenery(plaza, "Arch", mesh.Build());
  // The beam is 0.3 deep, so its face is 0.15 from the centre; at 0.17 the words float just clear
  // of it.
  SceneObject& words = plaza.AddChild("Title", {0, kArchHeight, kArchAt - 0.17f});
  words.SetLayer(kLabelLayer);
  words.Add<WorldText>(Lettering{title, 0.46f, theme::kCream});
}

SceneObject& AddCelebration(SceneObject& plaza) {
  SceneObject& burst = plaza.AddChild("Celebration", kUp * 0.3f);
  // Starts switched off, because both the particles and the chime go off on being enabled.
  burst.SetActive(false);
  burst.Add<ParticleSystem>(ParticleSettings{.burst = 70,
                                             .playsOnEnable = true,
                                             .life = {1, 1.8f},
                                             .speed = {5, 9},
                                             .size = {0.07f, 0.12f},
                                             .spin = {-400, 400},
                                             .endSize = 0.2f,
                                             .spread = 35,
                                             .gravity = 0.7f,
                                             .drag = 0.6f,
                                             .endColor = kWhite,
                                             .tints = {theme::kGold, theme::kRose, theme::kSky, theme::kGo}},
                            Material::Unlit("Confetti"));
  AddSoundOnEnable(burst, sounds::Chime(), mix::Bus::Effects, 0.7f);
  return burst;
}

}  // namespace

void AddCheckpoints(const EscapeRun& run) {
  for (const Section& section : run.course.sections) {
    // Read before this section's level is added, so the list must be empty when the first plaza is
    // reached.
    const int index = static_cast<int>(run.manager.levels.size());
    // Compares addresses, so the loop variable has to stay a reference; a copy would never match.
    const bool last = &section == &run.course.sections.back();
    AddArch(*section.plaza, last ? section.name : Format("{}  {}", index + 1, section.name));
    // Centred at half its height, the zone rises from the floor to 3 and covers the whole plaza.
    SceneObject& zone = AddZone(*section.plaza, "Checkpoint", kUp * 1.5f, {kPlazaSize, 3, kPlazaSize});
    Level& level = zone.Add<Level>();
    level.levelIndex = index;
    level.spawnPoint = section.plaza;
    run.manager.levels.emplace_back(level);
    if (index > 0) zone.Add<TriggerObjectActivator>().targetObjects = {AddCelebration(*section.plaza)};
  }
  // The last plaza is a goal and not a stretch to run, so it is not counted: 18 plazas make 17.
  run.manager.totalLevels = static_cast<int>(run.manager.levels.size()) - 1;
}

}  // namespace content
