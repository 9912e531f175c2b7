#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls.h"
#include "game/component.h"

struct ButtonData {
  Ref<Button> button;  // Its first child is its glow.
  bool isLocked = false;
  Ref<SceneObject> lockIcon;
};

// Makes a row of buttons a radio group that stores the chosen index in a preference.
class ButtonGlowController : public Component {
 public:
  void OnCreate() override;
  void OnStart() override;

  void OnButtonPressed(int index);
  void LockButton(int index);
  void UnlockButton(int index);
  void UpdateLockVisual(int index);  // Every button shows as unlocked.
  void DisableAllGlows();

  std::vector<ButtonData> buttonData;
  std::vector<Ref<SceneObject>> glows;
  bool checkLockSystem = false;
  std::string unlockButtonsPref;
  std::string setPrefOnClick;
};
