/*
 * Declares a first-person controller that keeps its settings and its running state side by side in
 * public fields. The enable flags switch features on separately, and enableFly also decides
 * between flying and walking. References such as playerCamera and joint must be set before
 * OnCreate, which uses them without a test.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/input/key_code.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "game/component.h"

// Moves and turns the first-person body: it hovers where the camera looks or, with `enableFly` off, walks.
class FirstPersonController : public Component, public ContactListener {
 public:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionExit(const Collision& collision) override;
  void OnTriggerStay(Collider& other) override;

  // Takes the view from the player and eases it toward `target`.
  void CameraLookAt(float lookAtTime, Ref<SceneObject> target);
  // Gives the view back to the player; LookAtTarget also calls it when the time is up.
  void CameralookAtStop() { isCameraForceTolook = false; }
  void PlayNoise(float time);  // Shakes the camera.

  // Stores the height that OnFrame shows on flightSlider; OnStart sets it to the body's starting
  // height.
  void SetFlightHeight(float value) { targetFlightHeight = value; }
  void StopFlyBobbing() { bobFrequency = 0; }
  void NormalFlyBobbing() { bobFrequency = 5; }
  void UpdateWingTilt();

  Ref<RigidBody> rb;

  Ref<Camera> playerCamera;
  float fov = 60;
  bool invertCamera = false;
  bool cameraCanMove = true;
  float mouseSensitivity = 2;  // Degrees per unit of a look axis.
  // Degrees up or down from level, so 50 keeps the pitch between -50 and 50.
  float maxLookAngle = 50;
  bool lockCursor = true;
  bool crosshair = true;
  SpritePtr crosshairImage;
  Color crosshairColor = kWhite;
  float yaw = 0;
  // Signed degrees, kept here between frames rather than read back from the camera during free
  // looking.
  float pitch = 0;
  Ref<Image> crosshairObject;

  bool enableZoom = true;
  // True zooms while the key is down; false makes each press switch the zoom.
  bool holdToZoom = false;
  KeyCode zoomKey = KeyCode::MouseRight;
  float zoomFOV = 30;
  // A rate per second rather than a time: a larger value zooms faster.
  float zoomStepTime = 5;
  bool isZoomed = false;

  bool playerCanMove = true;  // On the ground only.
  float walkSpeed = 5;
  float maxVelocityChange = 10;  // Per physics step and axis.
  bool isWalking = false;

  bool enableSprint = true;
  bool unlimitedSprint = false;
  KeyCode sprintKey = KeyCode::LeftShift;
  float sprintSpeed = 7;
  float sprintDuration = 5;
  float sprintCooldown = 0.5f;
  float sprintFOV = 80;
  float sprintFOVStepTime = 10;
  bool useSprintBar = true;
  bool hideBarWhenFull = true;
  Ref<Image> sprintBarBG, sprintBar;
  float sprintBarWidthPercent = 0.3f;
  float sprintBarHeightPercent = 0.015f;
  Ref<UiGroup> sprintBarCG;
  bool isSprinting = false;
  bool isSprintCooldown = false;
  // OnCreate fills it from sprintDuration unless the sprint is unlimited.
  float sprintRemaining = 0;
  float sprintBarWidth = 0;  // Pixels.
  float sprintBarHeight = 0;
  float sprintCooldownReset = 0;

  bool enableJump = true;
  KeyCode jumpKey = KeyCode::Space;
  float jumpPower = 5;
  bool isGrounded = false;

  bool enableCrouch = true;
  bool holdToCrouch = true;
  KeyCode crouchKey = KeyCode::LeftControl;
  float crouchHeight = 0.75f;  // The body's y scale.
  float speedReduction = 0.5f;
  bool isCrouched = false;
  // The body's local scale as OnCreate found it.
  Vec3 originalScale = kOne;

  bool enableHeadBob = true;
  Ref<SceneObject> joint;
  float bobSpeed = 10;
  Vec3 bobAmount{0.15f, 0.05f, 0};
  // The joint's local position as OnCreate found it.
  Vec3 jointOriginalPos;
  float timer = 0;

  bool enableFly = true;
  float flySpeed = 8;
  // The share of the gap to the wanted velocity closed per second, not metres per second squared.
  float flyAcceleration = 8;
  // Written to the body's linear damping at each flying step, so a change takes effect at once.
  float flyDrag = 2;
  Ref<SceneObject> wings;
  // The axes that a sideways input tilts the wings about; z takes the angle with its sign
  // reversed.
  bool tiltX = false, tiltY = true, tiltZ = false;
  float tiltStrength = 15;
  float tiltSmoothness = 6;
  float maxTiltAngle = 25;
  // Taken from the wings in OnStart, and the pose that the tilt is measured from.
  Quat defaultRot;
  bool isFlying = false;
  // The eased velocity, kept from step to step. The body gets a copy whose vertical part is cut to
  // fit the height limits.
  Vec3 flyVelocity;
  bool showFlightSlider = false;
  Ref<Slider> flightSlider;
  // Must not be above maxFlyHeight, as Fly clamps both height and climb between the two.
  float minFlyHeight = 2;
  float maxFlyHeight = 50;
  float targetFlightHeight = 0;
  // Radians per second, since it drives the phase of a sine.
  float bobFrequency = 1;
  float flybobAmount = 0.1f;  // Metres a frame, at most.
  float bobTimer = 0;

  Ref<Animator> walking_arm_right, walking_arm_left;

  float cameraLookAtTime = 0;
  // Seconds that the forced look lasts, in scaled time.
  float cameraLookAtThreshold = 0;
  bool isCameraForceTolook = false;
  Ref<SceneObject> lookAtTarget;

  float m_noiseTime = 0;
  float m_noiseTimeThreshold = 0;
  // Lets Noise stop the clip once, when the time is up, rather than every frame.
  bool m_noisePlaying = false;

 private:
  void SetUpCrosshair();
  void SetUpSprintBar();
  void LookAtTarget();
  void LookByInput();
  void Zoom();
  // Moves the field of view part of the way to `goal`, so it has to be called every frame.
  void EaseFieldOfView(float goal, float rate);
  void CountSprint();
  void ReadCrouchKey();
  void Jump();
  void Crouch();
  void CheckGround();
  void HeadBob();
  void HandleBirdBobbing();
  void Noise();
  void Walk();
  void FadeSprintBar(float perSecond);
  void Fly();
};
