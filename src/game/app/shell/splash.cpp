/*
 * Schedules the scene change, then overwrites the volume and sensitivity settings on each start,
 * so values stored in an earlier session do not last.
 */
#include "game/app/shell/splash.h"

#include "engine/device/prefs.h"
#include "engine/scene/scenes.h"
#include "game/app/ads/ads_manager.h"

void Splash::OnStart() {
  CallLater("LoadScene", delay, [this] { LoadScene(); });
  Prefs::AddToInt("SessionNumber", 1);
  Prefs::SetFloat("SoundVolume", 1);
  Prefs::SetFloat("MusicVolume", 1);
  Prefs::SetFloat("Sensitivity", 0.5f);
  // Later starts find 1 here and leave it.
  if (Prefs::GetInt("FirseSession") == 0) Prefs::SetInt("FirseSession", 1);
  CallLater("CheckHand", 3, [this] { CheckHand(); });
}

void Splash::LoadScene() { Scenes::Load(sceneNameToLoad); }

bool Splash::CheckHand() const { return static_cast<bool>(Ads_Manager::instance()); }
