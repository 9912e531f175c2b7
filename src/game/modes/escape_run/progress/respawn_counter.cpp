#include "game/modes/escape_run/progress/respawn_counter.h"

#include "engine/device/prefs.h"
#include "game/app/ads/ads_manager.h"

void RespawnCounter::CountRespawn() {
  if (restartCount < showAdEvery) {
    ++restartCount;
  } else {
    AskForInterstitial();
    restartCount = 0;
  }
  Prefs::SetInt("RestartCount", restartCount);
}

void AskForInterstitial() {
  if (const auto ads = Ads_Manager::instance()) ads->ShowInterstitial();
}
