#pragma once

#include "game/core/camera/camera_controller.h"

namespace content {

struct CharacterOptions {
  bool verticalJump = false;
  bool quickStop = false;
  bool footIk = false;
  bool wallRun = false;
  bool springUpWalls = false;  // Up and jump in a braced hang spring up the wall, ledge or no ledge.
  // Adds the figure, or several, under the object it is given. Left out, it is the boy.
  std::function<void(SceneObject& parent)> addFigures;
};

struct Character {
  SceneObject& body;  // A root named and tagged "Player", which carries the animator and every system.
  Kelvo_ThirdPerson::CameraController& camera;  // On a root of its own, the main camera.
};

// The player's character and the camera that follows it. Call it while the scene is being wired.
Character AddCharacter(Vec3 position, float yaw = 0, const CharacterOptions& options = {});

// A stick, a look area and buttons, shown in touch mode. Add them first, so that they lie under the HUD.
void AddCharacterTouchControls(SceneObject& canvas, const Character& character);

}  // namespace content
