#pragma once

// Asks for an interstitial on every so many respawns of a scene load.
struct RespawnCounter {
  void CountRespawn();

  int restartCount = 0;
  int showAdEvery = 3;  // The respawn that finds the count here gets the ad.
};
