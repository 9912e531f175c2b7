#pragma once

#include "engine/input/input.h"
#include "engine/scene/event.h"
#include "game/component.h"

namespace Kelvo_ThirdPerson {

// Reads the devices once a frame. The character's systems and the camera read this snapshot.
class LocomotionInputManager : public Component {
 public:
  // An empty name is never pressed.
  static bool IsButtonDown(std::string_view buttonName);
  static bool IsButtonUp(std::string_view buttonName);
  static bool IsButtonHeld(std::string_view buttonName);

  void OnFrame() override;

  KeyCode jumpKey = KeyCode::Space;
  KeyCode dropKey = KeyCode::E;
  KeyCode moveType = KeyCode::Tab;
  KeyCode sprintKey = KeyCode::LeftShift;
  KeyCode interactionKey = KeyCode::E;
  // Optional named buttons that do the same as the keys.
  std::string jumpButton, dropButton, moveTypeButton, sprintButton, interactionButton;

  bool JumpKeyDown = false;
  bool Drop = false;
  Vec2 DirectionInput;  // Not normalised: a keyboard diagonal is longer than 1.
  Vec2 CameraInput;
  bool ToggleRun = false;
  bool SprintKey = false;
  bool Interaction = false;
  Event<> OnInteractionPressed;
  Event<float> OnInteractionReleased;
  float InteractionButtonHoldTime = 0;

 private:
  void ReadInteraction();

  bool interactionButtonDown = false;
};

}  // namespace Kelvo_ThirdPerson
