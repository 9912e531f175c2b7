#pragma once

#include "game/component.h"

namespace Kelvo_ThirdPerson {

// A developer's keys: 1 plays at full speed, 2 slowly, and P starts the scene again.
class Slowmotion : public Component {
 public:
  void OnFrame() override;

  float speed = 0.1f;
};

}  // namespace Kelvo_ThirdPerson
