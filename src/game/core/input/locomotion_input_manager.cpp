/*
 * Folds each key and its optional named button into one value, then lets the interaction state
 * follow from it. Jump, the run toggle and interaction are taken on the press, drop and sprint for
 * as long as they are held. Only the interaction carries state from one frame to the next.
 */
#include "game/core/input/locomotion_input_manager.h"

namespace Kelvo_ThirdPerson {

bool LocomotionInputManager::IsButtonDown(std::string_view buttonName) {
  return !buttonName.empty() && Input::ButtonDown(buttonName);
}

bool LocomotionInputManager::IsButtonUp(std::string_view buttonName) {
  return !buttonName.empty() && Input::ButtonUp(buttonName);
}

bool LocomotionInputManager::IsButtonHeld(std::string_view buttonName) {
  return !buttonName.empty() && Input::Button(buttonName);
}

void LocomotionInputManager::OnFrame() {
  DirectionInput = {Input::AxisRaw("Horizontal"), Input::AxisRaw("Vertical")};
  CameraInput = {Input::Axis("Mouse X"), Input::Axis("Mouse Y")};
  JumpKeyDown = Input::KeyDown(jumpKey) || IsButtonDown(jumpButton);
  Drop = Input::Key(dropKey) || IsButtonHeld(dropButton);
  ToggleRun = Input::KeyDown(moveType) || IsButtonDown(moveTypeButton);
  SprintKey = Input::Key(sprintKey) || IsButtonHeld(sprintButton);
  ReadInteraction();
}

void LocomotionInputManager::ReadInteraction() {
  Interaction = Input::KeyDown(interactionKey) || IsButtonDown(interactionButton);
  if (Interaction) interactionButtonDown = true;
  // The latch outlives the press: Interaction holds for the press alone, while the time below has
  // to go on growing until the key or the button is let go.
  if (!interactionButtonDown) return;
  if (Input::KeyUp(interactionKey) || IsButtonUp(interactionButton)) {
    interactionButtonDown = false;
    InteractionButtonHoldTime = 0;
  }
  InteractionButtonHoldTime += Time::delta();
}

}  // namespace Kelvo_ThirdPerson
