/*
 * Runs a first-person body from player input. OnFrame turns the view, eases the zoom and handles
 * the keys and timed effects, while OnPhysicsStep sets the body's motion, by Walk or by Fly
 * according to enableFly. CameraLookAt and PlayNoise only start a timed effect; LookAtTarget and
 * Noise then advance it each frame and end it. The pitch field is shared by forced and free
 * looking, so the view does not jump when control returns to the player.
 */
#include "game/modes/crowd/body/first_person_controller.h"

#include "engine/animation/clip_player.h"
#include "engine/input/input.h"
#include "game/modes/crowd/body/guide_line_controller.h"

void FirstPersonController::OnCreate() {
  rb = Get<RigidBody>();
  crosshairObject = object().GetInChildren<Image>();
  playerCamera->fieldOfView = fov;
  originalScale = object().localScale();
  jointOriginalPos = joint->localPosition();
  if (!unlimitedSprint) {
    sprintRemaining = sprintDuration;
    sprintCooldownReset = sprintCooldown;
  }
}

void FirstPersonController::OnStart() {
  if (lockCursor) Input::SetPointerLock(true);
  SetUpCrosshair();
  SetUpSprintBar();
  // The rest is for flight: gravity goes off because Fly sets the whole velocity itself.
  if (!enableFly) return;
  targetFlightHeight = position().y;
  if (wings) defaultRot = wings->localRotation();
  isFlying = true;
  rb->useGravity = false;
}

void FirstPersonController::SetUpCrosshair() {
  if (!crosshair) return crosshairObject->object().SetActive(false);
  crosshairObject->sprite = crosshairImage;
  crosshairObject->color = crosshairColor;
}

void FirstPersonController::OnFrame() {
  // A forced look comes before the player's input and works even when cameraCanMove is off.
  // Without a target the player keeps the view.
  if (isCameraForceTolook && lookAtTarget) {
    LookAtTarget();
  } else if (cameraCanMove) {
    LookByInput();
  }
  if (enableZoom) Zoom();
  if (enableSprint) CountSprint();
  if (enableJump && Input::KeyDown(jumpKey) && isGrounded) Jump();
  if (enableCrouch) ReadCrouchKey();
  CheckGround();
  if (enableFly) HandleBirdBobbing();
  if (enableFly && showFlightSlider && flightSlider) flightSlider->SetValue(targetFlightHeight);
  if (enableHeadBob) HeadBob();
  Noise();
}

void FirstPersonController::OnPhysicsStep() {
  // Walk and Fly never run in the same step, as they need opposite values of enableFly.
  if (playerCanMove && !enableFly) Walk();
  if (isFlying && enableFly) Fly();
}

void FirstPersonController::CameraLookAt(float lookAtTime, Ref<SceneObject> target) {
  cameraLookAtThreshold = lookAtTime;
  lookAtTarget = target;
  // A new call during a forced look replaces the target and starts the time again.
  cameraLookAtTime = 0;
  isCameraForceTolook = true;
}

void FirstPersonController::LookAtTarget() {
  SceneObject& camera = playerCamera->object();
  const Quat wanted = LookRotation(Normalized(lookAtTarget->position() - camera.position()));
  // Closes a fifth of the remaining angle each frame: 50 degrees become 40, then 32.
  const Quat view = Slerp(camera.rotation(), wanted, 0.2f);
  object().SetRotation(Yaw(EulerAngles(view).y));
  camera.SetRotation(view);  // After the body, which would otherwise turn it a second time.
  // Brings the angle into the signed range that LookByInput clamps: 350 becomes 530, wraps to 170
  // and ends as -10.
  pitch = Repeat(camera.localEulerAngles().x + 180, 360) - 180;
  cameraLookAtTime += Time::delta();
  // Time alone ends the forced look, whether or not the view has reached the target.
  if (cameraLookAtTime >= cameraLookAtThreshold) CameralookAtStop();
}

void FirstPersonController::LookByInput() {
  // Read back from the body, so a turn made by LookAtTarget carries over.
  yaw = object().localEulerAngles().y + Input::Axis("Mouse X") * mouseSensitivity;
  pitch += Input::Axis("Mouse Y") * mouseSensitivity * (invertCamera ? 1 : -1);
  pitch = Clamp(pitch, -maxLookAngle, maxLookAngle);
  // The body takes the yaw and the camera only the pitch, so looking up or down does not tilt the
  // body.
  object().SetLocalEulerAngles({0, yaw, 0});
  playerCamera->object().SetLocalEulerAngles({pitch, 0, 0});
}

void FirstPersonController::Zoom() {
  // In hold mode a press always zooms; otherwise each press flips the zoom. Presses during a
  // sprint are ignored.
  if (!isSprinting && Input::KeyDown(zoomKey)) isZoomed = holdToZoom || !isZoomed;
  if (!isSprinting && holdToZoom && Input::KeyUp(zoomKey)) isZoomed = false;
  // While sprinting without zoom, the field of view is left alone here.
  if (isZoomed || !isSprinting) EaseFieldOfView(isZoomed ? zoomFOV : fov, zoomStepTime);
}

void FirstPersonController::EaseFieldOfView(float goal, float rate) {
  // Covers a share of the gap: at a rate of 5 and a frame of 0.02 seconds, a tenth, so 60 heading
  // for 30 goes to 57.
  playerCamera->fieldOfView = Lerp(playerCamera->fieldOfView, goal, rate * Time::delta());
}

void FirstPersonController::PlayNoise(float time) {
  playerCamera->Get<ClipPlayer>()->Play("CameraNoise");
  // Playing again before the end starts the time over.
  m_noiseTime = 0;
  m_noiseTimeThreshold = time;
  m_noisePlaying = true;
}

void FirstPersonController::Noise() {
  if (!m_noisePlaying) return;
  m_noiseTime += Time::delta();
  if (m_noiseTime < m_noiseTimeThreshold) return;
  playerCamera->Get<ClipPlayer>()->Stop();
  m_noisePlaying = false;
}

void FirstPersonController::Fly() {
  Vec3 direction =
      playerCamera->forward() * Input::Axis("Vertical") + playerCamera->right() * Input::Axis("Horizontal");
  if (Input::Key(KeyCode::Space)) direction += kUp;
  if (Input::Key(KeyCode::LeftControl)) direction += kDown;
  // The length is capped at 1 first, so flying diagonally is no faster than flying straight.
  flyVelocity = Lerp(flyVelocity, ClampLength(direction, 1) * flySpeed, flyAcceleration * Time::delta());

  const float height = Clamp(position().y, minFlyHeight, maxFlyHeight);
  if (height != position().y) object().SetPosition(WithY(position(), height));
  // Speed toward a limit already reached is dropped, so that moving away again starts at once.
  if (flyVelocity.y < 0 ? height <= minFlyHeight : height >= maxFlyHeight) flyVelocity.y = 0;
  // This step's climb or sink ends at a limit rather than beyond it, however long the step.
  const float step = Time::delta();
  // At a height of 49.9 under a limit of 50, a step of 0.02 seconds allows a climb of at most 5
  // metres a second.
  const float rise = Clamp(flyVelocity.y, (minFlyHeight - height) / step, (maxFlyHeight - height) / step);
  rb->velocity = WithY(flyVelocity, rise);
  rb->linearDamping = flyDrag;
}

void FirstPersonController::HandleBirdBobbing() {
  const bool still = Input::Axis("Vertical") == 0 && Input::Axis("Horizontal") == 0;
  // The step is per frame, so it would carry the body off while the game is paused.
  if (!isFlying || !still || Time::delta() == 0) return;
  bobTimer += Time::delta() * bobFrequency;
  object().Translate(kUp * (flybobAmount * std::sin(bobTimer)));
}

void FirstPersonController::UpdateWingTilt() {
  if (!wings) return;
  const float angle = Clamp(Input::Axis("Horizontal") * tiltStrength, -maxTiltAngle, maxTiltAngle);
  // Built from defaultRot at each call, so the tilt does not add up over time.
  const Quat tilt = Euler(tiltX ? angle : 0, tiltY ? angle : 0, tiltZ ? -angle : 0);
  wings->SetLocalRotation(Slerp(wings->localRotation(), defaultRot * tilt, Time::delta() * tiltSmoothness));
  Log("Updating Wings Tilt ");
}

void FirstPersonController::OnCollisionEnter(const Collision& collision) {
  if (collision.object->tag == "Wall") StopFlyBobbing();
}

void FirstPersonController::OnCollisionExit(const Collision& collision) {
  if (collision.object->tag == "Wall") NormalFlyBobbing();
}

void FirstPersonController::OnTriggerStay(Collider& other) {
  // There may be no guide line, so the shared pointer is tested first.
  if (other.object().tag == "Cage" && GuideLineController::ins) GuideLineController::ins->HideLine();
}
