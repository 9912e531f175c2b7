#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/component.h"

class InteractableItem;

// The sign over an item that a rewarded video unlocks: a ring while it is locked, then the time left.
class ADCanvasIntractable : public Component {
 public:
  void OnStart() override;
  void OnFrame() override;

  void StartAdWaitTime();
  void AdTextState(bool state);
  void FillAmount(float amount) { fillImage->fill = amount; }
  void SetAdText(std::string text) { adTimeText->text = std::move(text); }
  void ForgetFocus();

  Ref<InteractableItem> interractable;
  Ref<Image> fillImage;  // Its parent holds the ring's background.
  Ref<Text> adTimeText;
  Ref<Image> adIcon;
  float adwaitTime = 300;  // How long it stays unlocked.
  float adFocusWaitTime = 0;
  bool adCalled = false;
  bool adTimeIsRunning = false;
  float adWaitTimeInSeconds = 0;

 private:
  void ShowTimeLeft();
};
