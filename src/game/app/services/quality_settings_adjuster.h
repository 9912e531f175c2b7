#pragma once

#include "engine/ui/text.h"
#include "game/component.h"

// Suits the quality to the device, measures the frame rate, and lowers the resolution step by step while a
// gameplay scene runs slowly.
class QualitySettingsAdjuster : public Component {
 public:
  enum class SceneType { Mainmenu, Gameplay };

  static constexpr float kPhysicsStep = 0.0334f;
  static constexpr int FPS_BOX_WIDTH = 420, FPS_BOX_HEIGHT = 64;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void GetOriginalResolution();
  void StartNewInterval();
  void AdjustResolution();
  void ResetTimeLeft() { timeleft = 1 / updateRate; }
  void UseOptimalResolution();
  void UseOriginalResolution();
  void QualityChange();
  void ShowFpsInCorner();  // A box that shows the figures as they are now.

  SceneType thisSceneType = SceneType::Mainmenu;
  float timerForFPS_Low = 10;  // Slow seconds, added up, before a step.
  Ref<Text> frameRateText;     // Required.
  float updateRate = 1;        // Measurements a second.

  float currentFrameRate = 0;
  int counter = 0;  // The next step; 4 once all are used.
  float timer = 0;
  float screenWidth = 0, screenHeight = 0;  // The native resolution.
  int RAM = 0;                              // Megabytes.

 private:
  void Measure();

  float accum = 0;
  int frames = 0;
  float timeleft = 0;
  Ref<Text> fpsBox_;
};
