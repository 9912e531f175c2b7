/*
 * Holds the current section as an index into `levels` and stores it in Prefs, so a later load
 * resumes there. Checkpoints can only raise the index, while GoToLevel accepts any valid one. Each
 * return to a section places the player and then restores the platforms. A section's ad is asked
 * for once, by a mark stored under its index.
 */
#include "game/modes/escape_run/progress/prison_game_manager.h"

#include "engine/device/prefs.h"
#include "engine/physics/rigid_body.h"
#include "game/app/ads/ad_requests.h"
#include "game/modes/escape_run/progress/destroy.h"
#include "game/modes/escape_run/progress/level.h"

void PrisonGameManager::OnCreate() {
  Prefs::SetFloat("Sensitivity", 0.5f);
  Time::SetScale(1);
  InstanceOf<PrisonGameManager>() = this;
  // Loaded before the move, because both the ad mark and the spawn point are chosen by this index.
  currentLevelIndex = Prefs::GetInt("CurrentLevel");
  MovePlayerToSpawn();
}

void PrisonGameManager::MovePlayerToSpawn() {
  if (AskForSectionAd()) Log("Current Level Index spawn 0");
  if (!PlacePlayer()) return LogWarning(" Spawn point not set for current level!");
  Log("Spawn Number is {}", currentLevelIndex);
  ResetPlatforms();
}

void PrisonGameManager::CompleteLevel(int triggeredLevelIndex) {
  // At section 4, triggers 3 and 4 change nothing, while 6 moves straight to 6.
  if (triggeredLevelIndex <= currentLevelIndex) return;
  // Saved before the ad request, which builds its mark from the current index.
  SaveLevel(triggeredLevelIndex);
  AskForSectionAd();
  Log(" Level {0} completed! Now on Level {1}", triggeredLevelIndex, triggeredLevelIndex + 1);
  UpdateProgressBar();
}

void PrisonGameManager::RespawnPlayer() {
  CountRespawn();
  Log(" Player died, respawning...");
  ReturnToSection();
}

void PrisonGameManager::RespawnPlayerAd() {
  Log(" Player died, respawning...");
  AskForSectionAd();
  ReturnToSection();
}

void PrisonGameManager::GoToLevel(int lvl) {
  if (!HasLevel(lvl)) return LogWarning("Invalid level index: {}", lvl);
  SaveLevel(lvl);
  Log("Jumping to Level {0}", lvl + 1);
  RespawnPlayerAd();
  UpdateProgressBar();
}

void PrisonGameManager::GoToNextLevel() {
  // An index of -1 may go on, as the next is 0. With 17 levels, 15 is the last that can advance.
  if (currentLevelIndex < -1 || currentLevelIndex >= std::ssize(levels) - 1) return Log("No more levels!");
  GoToLevel(currentLevelIndex + 1);
}

void PrisonGameManager::UpdateProgressBar() {
  if (!progressBar || totalLevels < 2) return;
  // Index 4 of 17 gives 0.235, shown and stored as 24%.
  const float fraction = Clamp01(static_cast<float>(currentLevelIndex) / totalLevels);
  const int percent = RoundToInt(fraction * 100);
  const std::string label = Format("{0}%", percent);
  progressBar->SetValue(fraction);
  if (progressText) progressText->text = label;
  Prefs::SetInt("ProgressPercent", percent);
  Prefs::SetString("ProgressText", label);
  Prefs::Flush();
  Log(" Progress saved \uFFFD {0} (Level {1}/{2})", label, int64_t{currentLevelIndex} + 1, totalLevels);
}

void PrisonGameManager::SaveLevel(int index) {
  currentLevelIndex = index;
  Prefs::SetInt("CurrentLevel", index);
  Prefs::Flush();
}

bool PrisonGameManager::AskForSectionAd() {
  const std::string mark = Format("AdShownForLevel_{0}", currentLevelIndex);
  if (Prefs::GetInt(mark) != 0) return false;
  AskForInterstitial();
  // The mark records the request, not a shown ad, so a section is not asked for again.
  Prefs::SetInt(mark, 1);
  Prefs::Flush();
  return true;
}

bool PrisonGameManager::PlacePlayer() {
  if (!player || !HasLevel(currentLevelIndex) || !levels[currentLevelIndex]->spawnPoint) return false;
  player->SetPose(levels[currentLevelIndex]->spawnPoint->pose());
  onPlayerPlaced();
  return true;
}

void PrisonGameManager::ReturnToSection() {
  if (!player || !HasLevel(currentLevelIndex)) return;
  if (PlacePlayer()) {
    // Without this a falling body would carry its speed on from the spawn point.
    if (const auto body = player->Get<RigidBody>()) body->velocity = kZero;
  }
  ResetPlatforms();
}

void PrisonGameManager::ResetPlatforms() {
  for (const auto& platform : respawnObjects) {
    if (platform) platform->ResetObject();
  }
}
