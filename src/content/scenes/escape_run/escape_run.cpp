/*
 * Builds the run in one pass: collision rules, course, rules object, character, then the pieces
 * that hang on them. The EscapeRun put together halfway carries references to the shared objects,
 * and the Add functions after it read those and fill in fields on the manager and triggers. It is
 * a local, gone once the build returns, so callbacks capture the objects themselves and not the
 * struct. Afterwards the manager's onPlayerPlaced event links the pieces, settling the character
 * and closing the fail panel.
 */
#include "content/scenes/escape_run/escape_run.h"

#include <algorithm>

#include "content/art/layers.h"
#include "content/art/sound/music.h"
#include "content/art/sound/sounds.h"
#include "content/art/ui/widgets.h"
#include "content/templates/every_frame.h"
#include "content/templates/services/services.h"
#include "engine/device/prefs.h"
#include "engine/physics/queries.h"
#include "game/app/services/manual_camera_clipping.h"
#include "game/core/locomotion/locomotion_controller.h"
#include "game/modes/escape_run/extras/player.h"
#include "game/modes/escape_run/progress/destroy.h"
#include "game/modes/escape_run/progress/enemy_ball.h"

namespace content {
namespace {

constexpr int kManagerOrder = 100;  // It places the player as it is created, so the character comes first.

void LimitView(Kelvo_ThirdPerson::CameraController& camera) {
  // The island's fog is complete at 120, so the cut at 124 falls just behind it.
  camera.Get<Camera>()->farClip = 124;
  ManualCameraClipping& clipping = camera.object().Add<ManualCameraClipping>();
  clipping.layerClipDistances[kDetailLayer] = {"Detail", 60};
  clipping.layerClipDistances[kLabelLayer] = {"Label", 34};
}

void AddPlayerExtras(const EscapeRun& run) {
  SceneObject& body = run.player.body;
  body.Add<Player>().playerInitialTransform = run.course.sections.front().plaza;
  run.triggers.player = run.triggers.playerr = body;
  run.manager.player = body;
  run.manager.onPlayerPlaced.Add(
      [body = Ref(body), camera = Ref(run.player.camera)] { SettleCharacter(*body, *camera); });
}

// Every other edge stops the character. At these, whoever does not jump falls.
void LeaveTakeOffsUnguarded(const EscapeRun& run) {
  const auto locomotion = run.player.body.Get<Kelvo_ThirdPerson::LocomotionController>();
  // Checked anew each frame: inside a take-off box the guard is off, and one step outside it is on
  // again.
  run.player.body.Add<EveryFrame>([locomotion, course = Ref(run.course)] {
    locomotion->preventFallingFromLedge = std::ranges::none_of(
        course->takeOffs, [&](const Bounds& edge) { return edge.Contains(locomotion->position()); });
  });
}

}  // namespace

void BuildEscapeRun() {
  // Only the player's capsule sets off zones, and nobody bumps into the guides.
  for (const int layer : {kFootTriggerLayer, kDetailLayer})
    Physics::SetLayersCollide(layer, kTriggerLayer, false);
  Physics::SetLayersCollide(kDetailLayer, kCharacterLayer, false);

  // The course comes first because the character starts on its first plaza.
  Course& course = AddCourse(Prefs::GetInt("itsNight") == 1);
  SceneObject& rules = SceneObject::Create("Run");
  rules.Add<EnemyBallRespawner>();
  GameMangr& looks = rules.Add<GameMangr>();
  const Character player = AddEscapee(looks, course.sections.front().plaza->pose());
  const EscapeRun run{course, rules.Add<PrisonGameManager>(),        looks,
                      player, player.body.Add<PlayerLevelTrigger>(), ui::AddCanvas("Escape HUD")};
  run.manager.SetOrder(kManagerOrder);
  // Collected once, so a destroy added under the course after this line would not be in the list.
  run.manager.respawnObjects = course.object().GetAllInChildren<destroy>();

  LimitView(player.camera);
  // Has to precede AddEscapeHud, which looks up the Player component added here.
  AddPlayerExtras(run);
  LeaveTakeOffsUnguarded(run);
  AddCheckpoints(run);
  AddGuides(course);
  AddPursuer(run);
  AddEscapeHud(run);
  AddWardrobe(run);
  AddEnding(run);
  AddMusic(rules, music::Chase(), mix::kChaseMusicDb);
  AddQualityAdjuster(QualitySettingsAdjuster::SceneType::Gameplay);
}

}  // namespace content
