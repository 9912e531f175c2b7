#pragma once

#include "game/component.h"

namespace Kelvo_ThirdPerson {

enum class CameraState { Locomotion, Parkour, Climbing, Combat, GrapplingHook, Swing, Other, Crouching };

// One way of following the character.
struct CameraSettings {
  void OnSave() { serialized = true; }
  // A record that was never saved gets its defaults again.
  void OnLoad() {
    if (serialized) return;
    *this = {.followTarget = followTarget, .localRotationOffset = localRotationOffset, .invertX = invertX};
  }

  Ref<SceneObject> followTarget;  // In place of the camera's own.
  float distance = 2.5f;
  Vec3 framingOffset{0, 1.5f, 0};  // Sideways shift, height of the pivot, and its shift with pitch.
  float followSmoothTime = 0.2f;
  Vec2 localRotationOffset;  // Yaw and pitch. When set, the camera turns with its target alone.
  float sensitivity = 0.6f;  // Degrees per unit of look input.
  float minVerticalAngle = -45;
  float maxVerticalAngle = 70;
  bool invertX = false;
  bool invertY = true;
  bool enableCameraCollisions = true;
  float minDistanceFromTarget = 0.2f;
  bool serialized = false;
};

using CameraSettingsPtr = std::shared_ptr<CameraSettings>;

struct OverrideSettings {
  CameraState state = CameraState::Locomotion;
  CameraSettingsPtr settings;
};

}  // namespace Kelvo_ThirdPerson
