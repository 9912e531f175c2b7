#pragma once

#include <vector>

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/component.h"

// A slideshow and a progress bar, which start afresh whenever it is enabled.
class Loading : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override { StopAllRoutines(); }

  std::vector<SpritePtr> sprites;
  Ref<Image> LoadingImage;
  Ref<Image> LoadingTransprentImage;  // Lies on top. Its animator's state "Transparent" fades it out.
  float waitTime = 2;                 // Seconds a picture.
  float loading_waitTime = 0;         // Seconds to fill the bar.
  Ref<Slider> loadingBar;
  Ref<Text> loadingCounter;
  int currentIndex = 0;

 private:
  void FadeTo(int index);
  void ShowProgress(float share);
  Routine ImageChanges();
  Routine FillLoadingBar();
};
