#include "game/core/camera/camera_controller.h"

#include <algorithm>

#include "engine/scene/random.h"
#include "engine/scene/scenes.h"

namespace Kelvo_ThirdPerson {
namespace {

constexpr float kStillSpeed = 0.06f;  // Metres a second: a millimetre in a frame at 60 fps.

}  // namespace

void CameraController::OnCreate() {
  camera = Get<Camera>();
  camera->nearClip = nearClipPlane;
  input = Find<LocomotionInputManager>();
  playerController = followTarget->GetInParent<PlayerController>();
  locomotionController = playerController->Get<LocomotionController>();

  playerController->OnStartCameraShake.Subscribe(*this, Bind(*this, &CameraController::StartCameraShake));
  // Landings reach whatever listens for shakes now. Assigning an event keeps its subscribers.
  const auto shakes = std::make_shared<Event<float, float>>();
  *shakes = playerController->OnStartCameraShake;
  playerController->OnLand.Subscribe(*this,
                                     [shakes](float amount, float seconds) { (*shakes)(amount, seconds); });
  playerController->SetCustomCameraState.Subscribe(*this,
                                                   Bind(*this, &CameraController::SetCustomCameraState));
  playerController->CameraRecoil.Subscribe(*this, Bind(*this, &CameraController::CameraRecoil));
}

void CameraController::OnStart() {
  settings = defaultSettings;
  currentFollowPos = followTarget->position() - kForward * 4.0f;
  currDistance = settings->distance;
  currFramingOffset = settings->framingOffset;

  const float near = camera->nearClip;
  const float h = near * std::tan(camera->fieldOfView / 2 * kDegToRad),
              w = h * camera->aspect() + collisionPadding;
  nearPlanePoints = {{w, h, near}, {-w, h, near}, {w, -h, near}, {-w, -h, near}, kZero};
}

void CameraController::AfterFrame() {
  SelectProfile();
  const SceneObject& target = settings->followTarget ? *settings->followTarget : *followTarget;
  const Vec2 offset = settings->localRotationOffset;
  const Quat view = IsZero(offset)
                        ? Orbit()
                        : Euler(target.eulerAngles().x + offset.y, target.eulerAngles().y + offset.x, 0);
  Follow(target.position());

  const Vec3 pivot =
      OutOfSolids(target.position(), currFramingOffset.y,
                  currentFollowPos + kUp * currFramingOffset.y + Flat(view * kUp) * currFramingOffset.z);
  UpdateDistance(pivot);
  Place(pivot, view);
  LeaveWalls(pivot, view);
  Recoil();
  previousPos = target.position();
}

CameraState CameraController::SystemToCameraState(SystemState state) const {
  if (state == SystemState::Locomotion && locomotionController->IsCrouching()) return CameraState::Crouching;
  return static_cast<CameraState>(state);
}

CameraSettingsPtr CameraController::ProfileFor(CameraState state) const {
  const auto found = std::ranges::find(overrideCameraSettings, state, &OverrideSettings::state);
  return found != overrideCameraSettings.end() ? found->settings : defaultSettings;
}

void CameraController::SelectProfile() {
  const CameraState state = SystemToCameraState(playerController->CurrentSystemState);
  if (customSettings) {
    settings = customSettings;
  } else if (state != currentState) {
    settings = ProfileFor(state);
  }
  currentState = state;
}

void CameraController::SetCustomCameraState(CameraSettingsPtr cameraSettings) {
  customSettings = std::move(cameraSettings);
  if (!customSettings) settings = ProfileFor(currentState);
}

Quat CameraController::Orbit() {
  invertXVal = settings->invertX ? -1 : 1;
  invertYVal = settings->invertY ? -1 : 1;
  const Vec2 look = input->CameraInput * settings->sensitivity;
  rotationX = Clamp(rotationX + look.y * invertYVal, settings->minVerticalAngle, settings->maxVerticalAngle);
  if (!IsZero(input->CameraInput)) {
    yRot = rotationY += look.x * invertXVal;
  } else if (advancedCameraRotation && playerController->CurrentSystemState == SystemState::Locomotion &&
             input->DirectionInput.y > -0.4f) {
    StartRoutine(CameraRotDelay());
    rotationY = Lerp(rotationY, yRot, ChaseFraction(25, Time::delta()));
  }
  return Euler(rotationX, rotationY, 0);
}

// One frame's drift, which is slow for the first moments of a walk. A character that stands still, or creeps
// along a wall that it pushes into, leaves the camera where it is at any frame rate.
Routine CameraController::CameraRotDelay() {
  if (Distance(followTarget->position(), previousPos) <= kStillSpeed * Time::delta()) {
    moving = false;
    cameraRotSmooth = 0;
    co_return;
  } else if (!moving) {
    moving = inDelay = true;
    co_await WaitSeconds(1.5f);
    inDelay = false;
  }
  cameraRotSmooth = Lerp(cameraRotSmooth, inDelay ? 5 : 25, ChaseFraction(1, Time::delta()));
  yRot += 2 * input->DirectionInput.x * invertXVal * Clamp01(Time::delta() * cameraRotSmooth);
}

void CameraController::Follow(Vec3 target) {
  currentFollowPos =
      SmoothDamp(currentFollowPos, target, followSmoothVel, settings->followSmoothTime, Time::delta());
  if (CameraShakeDuration > 0) {
    currentFollowPos += Random().InsideUnitSphere() *
                        (CurrentCameraShakeAmount * cameraShakeAmount * Clamp01(CameraShakeDuration));
    CameraShakeDuration -= Time::delta();
  }
  targetFramingOffset = settings->framingOffset;
  currFramingOffset =
      SmoothDamp(currFramingOffset, targetFramingOffset, framingSmoothVel, framingSmoothTime, Time::delta());
}

void CameraController::StartCameraShake(float currentCameraShakeAmount, float shakeDuration) {
  CurrentCameraShakeAmount = currentCameraShakeAmount;
  CameraShakeDuration = shakeDuration;
}

// Along the rays from the pivot to where the near plane is now.
std::optional<float> CameraController::NearestOccluder(Vec3 pivot) const {
  std::optional<float> nearest;
  if (!settings->enableCameraCollisions) return nearest;
  for (const Vec3 point : nearPlanePoints) {
    const Hit hit =
        Physics::Raycast(pivot, object().TransformPoint(point) - pivot, settings->distance, collisionLayers);
    if (hit) nearest = std::min(hit.distance, nearest.value_or(kInfinity));
  }
  return nearest;
}

bool CameraController::snapsWhenOccluded() const {
  return distanceSmoothTimeWhenOcluded <= std::numeric_limits<float>::denorm_min();
}

void CameraController::UpdateDistance(Vec3 pivot) {
  const std::optional<float> occluder = NearestOccluder(pivot);
  targetDistance = occluder.value_or(settings->distance);
  if (settings->enableCameraCollisions)
    targetDistance = std::max(targetDistance, settings->minDistanceFromTarget);
  const float smoothTime = occluder ? distanceSmoothTimeWhenOcluded : distanceSmoothTime;
  currDistance = occluder && snapsWhenOccluded()
                     ? targetDistance
                     : SmoothDamp(currDistance, targetDistance, distSmoothVel, smoothTime, Time::delta());
}

void CameraController::Place(Vec3 pivot, Quat view) {
  const float pulledOut = settings->distance > 0 ? currDistance / settings->distance : 0;
  object().SetPose({pivot + view * Vec3{currFramingOffset.x * pulledOut, 0, -currDistance}, view});
}

// With a centimetre to spare, and a thin depth for sweeping.
Vec3 CameraController::NearPlaneHalfSize() const {
  const float h = nearPlanePoints[0].y;
  return {h * camera->aspect() + 0.01f, h + 0.01f, 0.01f};
}

// The smoothed pivot lags behind the character, and round a post or a corner it would cut through the solid,
// where every cast starts inside and sees nothing. It stops where the near plane would touch, on the way out
// from the character, who stands clear: at the pivot's height over it, or half as high when its head has
// got into something, such as a beam met in a jump.
Vec3 CameraController::OutOfSolids(Vec3 base, float height, Vec3 pivot) const {
  if (!settings->enableCameraCollisions) return pivot;
  const float reach = Length(Vec2(NearPlaneHalfSize()));  // Below the capsule's radius: the anchor is clear.
  Vec3 anchor = base + kUp * height;
  if (Physics::AnyInSphere(anchor, reach, collisionLayers)) anchor = base + kUp * (height / 2);
  const Hit wall =
      Physics::SphereCast(anchor, reach, pivot - anchor, Distance(anchor, pivot), collisionLayers);
  return wall ? anchor + Normalized(pivot - anchor) * wall.distance : pivot;
}

// The rays went towards last frame's pose, and an edge can slip between them. Sweeping the near plane itself
// out to the new pose keeps a wall's inside out of the picture even for that one frame.
void CameraController::LeaveWalls(Vec3 pivot, Quat view) {
  if (!settings->enableCameraCollisions || !snapsWhenOccluded()) return;
  const Vec3 way = position() - pivot;
  const Hit wall = Physics::BoxCast(pivot, NearPlaneHalfSize(), view, way, Length(way), collisionLayers);
  if (!wall) return;
  // Nearer than the least distance too: a wall's inside is worse than a close view of the character.
  currDistance *= wall.distance / Length(way);
  Place(pivot, view);
}

void CameraController::CameraRecoil(const RecoilInfo& recoilInfo) {
  Vec2 amount = Random().InsideUnitCircle() * recoilInfo.CameraRecoilAmount;
  if (const Vec2 least = recoilInfo.minRecoilAmount; !IsZero(least)) {
    amount = {Sign(amount.x) * std::max(std::abs(amount.x), least.x), std::max(std::abs(amount.y), least.y)};
  }
  GlobalRecoilInfo.CameraRecoilAmount = amount;
  GlobalRecoilInfo.CameraRecoilDuration = CameraTotalRecoilDuration = recoilInfo.CameraRecoilDuration;
  GlobalRecoilInfo.recoilPhasePercentage = recoilInfo.recoilPhasePercentage;
}

void CameraController::Recoil() {
  if (GlobalRecoilInfo.CameraRecoilDuration <= 0) return;
  const float kickShare = GlobalRecoilInfo.recoilPhasePercentage;
  const bool kicking = 1 - GlobalRecoilInfo.CameraRecoilDuration / CameraTotalRecoilDuration <= kickShare;
  const float phaseSeconds = CameraTotalRecoilDuration * (kicking ? kickShare : 1 - kickShare);
  const float step =
      phaseSeconds > 0 ? Time::delta() / phaseSeconds : 1;  // A phase of no length happens at once.
  const Vec2 turn = GlobalRecoilInfo.CameraRecoilAmount * (kicking ? step : -step);
  rotationX -= turn.y;
  rotationY += turn.x;
  GlobalRecoilInfo.CameraRecoilDuration -= Time::delta();
}

}  // namespace Kelvo_ThirdPerson
