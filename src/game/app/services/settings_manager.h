#pragma once

#include "engine/ui/controls.h"
#include "game/component.h"

// Keeps three sliders and their preferences in step. It only stores the values.
class SettingsManager : public Component {
 public:
  void OnStart() override;

  void ApplySound(float value);
  void ApplyMusic(float value);
  void ApplySensitivity(float value);

  Ref<Slider> soundSlider, musicSlider, sensitivitySlider;

 private:
  void Attach(Slider& slider, float stored, void (SettingsManager::*apply)(float));
};
