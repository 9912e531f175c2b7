#pragma once

#include <string>

#include "engine/input/key_code.h"
#include "game/component.h"

namespace Kelvo_ParkourSystem {

// Reads the keys of the parkour and climbing systems, which change once a frame.
class ParkourInputManager : public Component {
 public:
  // The physics steps, where the systems act on the keys, come before the frame: read only in the frame, a
  // press would wait a frame, in which a body running at a wall reaches it with its stride.
  void OnPhysicsStep() override { Read(); }
  void OnFrame() override { Read(); }

  KeyCode jumpKey = KeyCode::Space;
  KeyCode dropKey = KeyCode::E;
  KeyCode jumpFromHangKey = KeyCode::Q;
  std::string jumpButton, dropButton, jumpFromHangButton;  // Optional named buttons that do the same.

  bool Jump = false;  // Held, as are the last two.
  bool JumpKeyDown = false;
  bool Drop = false;
  bool JumpFromHang = false;

 private:
  void Read();
};

}  // namespace Kelvo_ParkourSystem
