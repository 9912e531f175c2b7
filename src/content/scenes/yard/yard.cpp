#include "content/scenes/yard/yard.h"

#include "content/art/layers.h"
#include "content/art/sound/music.h"
#include "content/art/sound/sounds.h"
#include "content/scenes/yard/parkour_stations.h"
#include "content/scenes/yard/runner_course.h"
#include "content/templates/character.h"
#include "game/app/services/quality_settings_adjuster.h"
#include "game/core/demo/no_hop_zone.h"
#include "game/core/demo/world_bounds.h"
#include "game/core/util/slowmotion.h"

namespace content {

void BuildYard() {
  // The other scenes' quality adjusters set the game's physics step, which then carries on into the next
  // scene; launched straight into, the Yard would step at the engine's default.
  Time::SetPhysicsStep(QualitySettingsAdjuster::kPhysicsStep);
  SceneObject& yard = SceneObject::Create("Yard");
  AddYardGrounds(yard);
  AddGroundStations(yard);
  AddParkourStations(yard);
  AddMusic(yard, music::Yard(), mix::kYardMusicDb);
  yard.Add<Kelvo_ThirdPerson::Slowmotion>();

  const Character player = AddCharacter(
      kYardStart, 0,
      {.verticalJump = true, .quickStop = true, .footIk = true, .wallRun = true, .springUpWalls = true});
  const Vec3 reach{kYardSize.x / 2 + 3, 50, kYardSize.y / 2 + 3};
  player.body.Add<Mirel_ParkourSystem::WorldBounds>(Bounds{kYardCenter + kUp * 45.0f, reach});
  player.body.Add<Mirel_ParkourSystem::NoHopZone>(kLanes);
  player.camera.Get<Camera>()->layerCullDistances[kLabelLayer] = 26;
  AddYardRunners(yard, player.body);
  AddYardDressing(yard);
  AddYardHud(player);
}

}  // namespace content
