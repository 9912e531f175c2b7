#pragma once

#include "engine/ui/text.h"
#include "game/component.h"

namespace Mirel_ParkourSystem {

// The help panel, which Enter shows and hides. It remembers which.
class ControlPanel : public Component {
 public:
  void OnCreate() override;
  void OnFrame() override;

  Ref<SceneObject> image;
  Ref<Text> text;
  std::string controlPanelKey = "controlPanelKey";
  int isActive = 0;

 private:
  void Refresh();
};

}  // namespace Mirel_ParkourSystem
