#pragma once

#include "game/component.h"

namespace Mirel_ParkourSystem {

// Keeps a label in the world turned to the camera.
class TextController : public Component {
 public:
  void OnStart() override;
  void OnFrame() override;

 private:
  Ref<SceneObject> cam;
};

}  // namespace Mirel_ParkourSystem
