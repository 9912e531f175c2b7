/*
 * Carries out the panel's buttons by asking for ads, loading the menu, or passing the player on to
 * PrisonGameManager.
 */
#include "engine/device/prefs.h"
#include "engine/scene/scenes.h"
#include "game/app/ads/ad_requests.h"
#include "game/app/ads/ads_manager.h"
#include "game/app/services/nuvek_ad_ids.h"
#include "game/modes/escape_run/avatars/game_mangr.h"
#include "game/modes/escape_run/progress/prison_game_manager.h"

void GameMangr::home() {
  AskForInterstitial();
  Scenes::Load("Menu");
}

void GameMangr::restart() {
  CountRespawn();
  const auto ads = Ads_Manager::instance();
  if (ads && ads->interReward) AdIDs().restartCount = Prefs::GetInt("RestartCount");
  PrisonGameManager::Instance()->RespawnPlayer();
}

void GameMangr::skipad() {
  // GoToNextLevel is handed over as a callback, not called here.
  AskForRewardedVideo(Bind(PrisonGameManager::Instance(), &PrisonGameManager::GoToNextLevel));
}

void GameMangr::ResetGameToStart() {
  Log(" All levels complete! Resetting game progress...");
  // Clears all stored preferences, so the chosen avatar and costume go along with the level
  // progress.
  Prefs::DeleteAll();
  Prefs::Flush();
  Scenes::Load("Menu");
}
