#pragma once

#include <string>

#include "engine/input/key_code.h"
#include "game/component.h"

namespace Kelvo_ParkourSystem {

// Reads, once a frame, the keys of the parkour and climbing systems.
class ParkourInputManager : public Component {
 public:
  void OnFrame() override;

  KeyCode jumpKey = KeyCode::Space;
  KeyCode dropKey = KeyCode::E;
  KeyCode jumpFromHangKey = KeyCode::Q;
  std::string jumpButton, dropButton, jumpFromHangButton;  // Optional named buttons that do the same.

  bool Jump = false;  // Held, as are the last two.
  bool JumpKeyDown = false;
  bool Drop = false;
  bool JumpFromHang = false;
};

}  // namespace Kelvo_ParkourSystem
