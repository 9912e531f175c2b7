/*
 * Loads each slider from its preference, or from 1 for the volumes and 0.5 for the sensitivity,
 * and writes later changes back.
 */
#include "game/app/services/settings_manager.h"

#include "engine/device/prefs.h"

void SettingsManager::OnStart() {
  Attach(*soundSlider, Prefs::GetFloat("SoundVolume", 1), &SettingsManager::ApplySound);
  Attach(*musicSlider, Prefs::GetFloat("MusicVolume", 1), &SettingsManager::ApplyMusic);
  Attach(*sensitivitySlider, Prefs::GetFloat("Sensitivity", 0.5f), &SettingsManager::ApplySensitivity);
}

void SettingsManager::Attach(Slider& slider, float stored, void (SettingsManager::*apply)(float)) {
  slider.SetValue(stored);
  (this->*apply)(slider.value());
  // Subscribed last, so setting the stored value does not come through this handler; `apply` is
  // called once directly with the value the slider took.
  slider.onChanged.Subscribe(*this, Bind(*this, apply));
}

void SettingsManager::ApplySound(float value) { Prefs::SetFloat("SoundVolume", value); }
void SettingsManager::ApplyMusic(float value) { Prefs::SetFloat("MusicVolume", value); }
void SettingsManager::ApplySensitivity(float value) { Prefs::SetFloat("Sensitivity", value); }
