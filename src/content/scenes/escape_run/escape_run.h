#pragma once

#include "content/scenes/escape_run/course.h"
#include "content/templates/character.h"
#include "game/modes/escape_run/avatars/game_mangr.h"
#include "game/modes/escape_run/progress/player_level_trigger.h"
#include "game/modes/escape_run/progress/prison_game_manager.h"

namespace content {

void BuildEscapeRun();

// What the scene's pieces are wired to.
struct EscapeRun {
  Course& course;
  PrisonGameManager& manager;
  GameMangr& looks;
  Character player;
  PlayerLevelTrigger& triggers;
  SceneObject& hud;  // Hidden for the ending.
};

Character AddEscapee(GameMangr& looks, const Pose& start);
// Ends whatever the character was doing, and puts the camera behind it.
void SettleCharacter(SceneObject& body, Kelvo_ThirdPerson::CameraController& camera);

void AddCheckpoints(const EscapeRun& run);
void AddGuides(const Course& course);
void AddPursuer(const EscapeRun& run);  // A guard who gives chase over two early sections, and does no harm.
void AddWardrobe(const EscapeRun& run);
void AddEscapeHud(const EscapeRun& run);
void AddEnding(const EscapeRun& run);

}  // namespace content
