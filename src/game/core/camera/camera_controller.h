/*
 * Turns look input into yaw and pitch, and sets the camera behind a smoothed point that trails its
 * target. AfterFrame depends on its order: the profile comes first, then rotation, follow point,
 * pivot, distance and pose, and a sweep against walls corrects that pose. Recoil runs after the
 * pose is set, so a kick shows from the next frame's orbit. Shakes and recoils that arrive through
 * the player's events only store values for these steps to use up.
 */
#pragma once

#include <optional>

#include "engine/render/camera.h"
#include "game/core/camera/camera_settings.h"
#include "game/core/locomotion/locomotion_controller.h"

namespace Kelvo_ThirdPerson {

// Orbits the character, keeps out of walls, shakes on landings, and drifts towards the side it walks to.
class CameraController : public Component {
 public:
  void StartCameraShake(float currentCameraShakeAmount, float shakeDuration);
  void SetCustomCameraState(CameraSettingsPtr cameraSettings);  // Null goes back to the state's profile.
  void CameraRecoil(const RecoilInfo& recoilInfo);
  CameraState SystemToCameraState(SystemState state) const;
  Quat PlanarRotation() const { return Yaw(rotationY); }

  void OnCreate() override;
  void OnStart() override;
  void AfterFrame() override;

  Ref<SceneObject> followTarget;
  CameraSettingsPtr defaultSettings;
  bool advancedCameraRotation = true;
  LayerMask collisionLayers = LayerBit(0);
  bool lockCursor = true;
  float distanceSmoothTime = 0.3f;
  float distanceSmoothTimeWhenOcluded = 0;  // 0 snaps.
  float framingSmoothTime = 0.5f;
  float collisionPadding = 0.05f;
  std::vector<OverrideSettings> overrideCameraSettings;
  float nearClipPlane = 0.1f;
  float cameraShakeAmount = 0.6f;

  CameraSettingsPtr settings;  // The profile in use.
  float currDistance = 0;
  float rotationX = 0;  // Pitch.
  float rotationY = 0;  // Yaw.
  float yRot = 0;       // The yaw that the automatic turn aims at.
  RecoilInfo GlobalRecoilInfo{.CameraRecoilDuration = 0};
  // Full length of the current recoil, which tells the kick from the return. With 0.5 seconds and
  // a recoilPhasePercentage of 0.2, the kick takes 0.1 seconds and the way back 0.4.
  float CameraTotalRecoilDuration = 0;
  // Seconds left. Below 1 it also scales the shake, which therefore fades out.
  float CameraShakeDuration = 0;
  float CurrentCameraShakeAmount = 0;

 private:
  CameraSettingsPtr ProfileFor(CameraState state) const;
  void SelectProfile();
  Quat Orbit();
  Routine CameraRotDelay();
  void Follow(Vec3 target);
  std::optional<float> NearestOccluder(Vec3 pivot) const;
  bool snapsWhenOccluded() const;
  // With a distance of 2.5, an occluder at 1.2 gives 1.2, and one at 0.1 gives
  // minDistanceFromTarget, 0.2.
  void UpdateDistance(Vec3 pivot);
  // The sideways shift shrinks with the distance: 0.5 becomes 0.25 when currDistance is 1.25 of
  // 2.5.
  void Place(Vec3 pivot, Quat view);
  Vec3 NearPlaneHalfSize() const;
  Vec3 OutOfSolids(Vec3 base, float height, Vec3 pivot) const;
  void LeaveWalls(Vec3 pivot, Quat view);
  void Recoil();

  CameraSettingsPtr customSettings;
  CameraState currentState = CameraState::Locomotion;
  Vec3 currentFollowPos;
  float targetDistance = 0;
  Vec3 targetFramingOffset, currFramingOffset;
  float distSmoothVel = 0;
  Vec3 framingSmoothVel, followSmoothVel;
  float invertXVal = 0, invertYVal = 0;
  Ref<Camera> camera;
  Ref<LocomotionInputManager> input;
  Ref<PlayerController> playerController;
  Ref<LocomotionController> locomotionController;
  std::vector<Vec3> nearPlanePoints;  // In the camera's space.
  bool moving = false;
  Vec3 previousPos;
  // True for the first 1.5 seconds of a walk, while cameraRotSmooth heads for 5 instead of 25.
  bool inDelay = false;
  float cameraRotSmooth = 0;
};

}  // namespace Kelvo_ThirdPerson
