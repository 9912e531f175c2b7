/*
 * Starting from 0 with showAdEvery at 3, three respawns only count and the fourth asks for the ad
 * and starts over.
 */
#include "game/modes/escape_run/progress/respawn_counter.h"

#include "engine/device/prefs.h"
#include "game/app/ads/ad_requests.h"

void RespawnCounter::CountRespawn() {
  if (restartCount < showAdEvery) {
    ++restartCount;
  } else {
    AskForInterstitial();
    restartCount = 0;
  }
  engine::Prefs::SetInt("RestartCount", restartCount);
}
