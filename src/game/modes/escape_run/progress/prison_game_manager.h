#pragma once

#include <vector>

#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "game/app/services/lasting_instance.h"
#include "game/modes/escape_run/progress/respawn_counter.h"

class destroy;
class Level;

// Remembers the furthest section reached, puts the player back there, and drives the progress bar.
class PrisonGameManager : public Component, public RespawnCounter {
 public:
  static Ref<PrisonGameManager> Instance() { return InstanceOf<PrisonGameManager>(); }

  void OnCreate() override;
  void OnStart() override { UpdateProgressBar(); }

  void CompleteLevel(int triggeredLevelIndex);
  void MovePlayerToSpawn();
  void RespawnPlayer();
  void RespawnPlayerAd();
  void GoToLevel(int lvl);
  void GoToNextLevel();
  void UpdateProgressBar();
  void RegisterRespawnObject(destroy& /*obj*/) {}  // The scene alone says which platforms come back.

  std::vector<Ref<Level>> levels;
  Ref<SceneObject> player;
  int currentLevelIndex = 0;
  std::vector<Ref<destroy>> respawnObjects;
  Ref<Slider> progressBar;
  Ref<Text> progressText;
  int totalLevels = 17;
  Event<> onPlayerPlaced;  // At a spawn point. The scene ends here whatever its character was doing.

 private:
  bool HasLevel(int index) const { return index >= 0 && index < std::ssize(levels); }
  void SaveLevel(int index);
  bool AskForSectionAd();  // False when this section has had its ad.
  bool PlacePlayer();
  void ReturnToSection();
  void ResetPlatforms();
};
