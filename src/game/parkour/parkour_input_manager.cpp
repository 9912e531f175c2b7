/*
 * Merges each key with its optional named button into one flag, and overwrites all flags at each
 * reading, so a press lasts no longer than its source reports it.
 */
#include "game/parkour/parkour_input_manager.h"

#include "game/core/input/locomotion_input_manager.h"

namespace Kelvo_ParkourSystem {

void ParkourInputManager::Read() {
  using Buttons = Kelvo_ThirdPerson::LocomotionInputManager;
  Jump = Input::Key(jumpKey) || Buttons::IsButtonHeld(jumpButton);
  JumpKeyDown = Input::KeyDown(jumpKey) || Buttons::IsButtonDown(jumpButton);
  Drop = Input::Key(dropKey) || Buttons::IsButtonHeld(dropButton);
  JumpFromHang = Input::Key(jumpFromHangKey) || Buttons::IsButtonHeld(jumpFromHangButton);
}

}  // namespace Kelvo_ParkourSystem
