/*
 * Decides in each fixed update what a climber does, unless a parkour action is running. While
 * hanging, input is tried in order as a back jump, a drop, a mount, a spring upwards and a move to
 * the next hold. Off the ledge, the controller watches for a fall, in which Jump can catch a
 * ledge, and for a drop to a ledge below. IsHanging, held by the parkour controller, chooses
 * between the two, and the current point says what is held.
 */
#include "game/parkour/climb_controller.h"

#include "engine/physics/collider.h"
#include "game/core/systems/animator_parameters.h"
#include "game/parkour/parkour_controller.h"

namespace Kelvo_ParkourSystem {
namespace {

constexpr float kPushingUp = 0.6f;

}  // namespace

void ClimbController::OnEnable() {
  // The player comes first, since the animator is taken from it.
  player = Get<ICharacter>();
  playerController = Get<PlayerController>();
  animator = player->Animator();
  inputManager = Get<ParkourInputManager>();
  locomotionInputManager = Get<LocomotionInputManager>();
  parkourController = Get<ParkourController>();
  envScanner = Get<EnvironmentScanner>();
}

ParkourMoves& ClimbController::parkour() { return *parkourController; }
void ClimbController::OnMounted() { parkourController->ResetRootMotion(); }
bool ClimbController::mayStartMove() { return !parkourController->InAction; }

float ClimbController::HandSpacingAt(const ClimbPoint& point) const {
  return point.useManualOptions ? point.handSpacing : handSpacing;
}

// Backed off by its radius, so that the sphere does not start in the lip or the wall that it looks for: a
// cast passes through whatever it starts inside.
Hit ClimbController::CastForFoothold(Vec3 origin, Vec3 way) {
  constexpr float kRadius = 0.2f;
  // The cast is longer by the same radius that the origin is moved back, so the sphere's centre
  // still ends footIkRayLength from `origin`. This holds for a `way` of length 1.
  return Physics::SphereCast(origin - way * kRadius, kRadius, way, footIkRayLength + kRadius,
                             envScanner->ObstacleLayer | ledgeLayers());
}

void ClimbController::HandleFixedUpdate() {
  if (enableClimbing) HandleClimbUpdate();
}

void ClimbController::HandleClimbUpdate() {
  if (parkourController->InAction) return;
  parkourController->IsHanging ? Hang() : WatchFromFoot();
}

void ClimbController::ForgetHolds() {
  // Routines are stopped first, so that none of them writes to the state cleared below.
  StopAllRoutines();
  SetCurrentPoint(nullptr);
  previousPoint = nullptr;
  ikEnabled = isFalling = catchingFromAbove = false;
  isFallingTimer = 0;
}

void ClimbController::Hang() {
  const Vec2 input = locomotionInputManager->DirectionInput;
  direction = Vec3(input, 0);
  const Vec3 look =
      Flat(envScanner->alwaysUsePlayerForward ? forward() : playerController->cameraObject->forward());
  AimBackJump(look);
  if (TryBackJump(input, look)) return;
  // Drop with a direction held does not let go, but it still ends the update, so no move follows.
  if (inputManager->Drop) {
    if (IsZero(input)) DropFromPoint();
    return;
  }
  if (input.y > kPushingUp && animator->IsInState("HangIdles") && CanMount()) return MountPoint();
  // Weak input is ignored: a stick at 0.4 stays put, one at 0.6 looks for a hold.
  if (Length(input) <= 0.5f) return;
  // Needs a purely vertical push; the slightest sideways input makes it an ordinary move.
  const bool springsUp = pressInputToClimb && inputManager->Jump && input.y > kPushingUp && input.x == 0;
  if (springsUp && hangType() == HangType::bracedHang) return LeaveHang("Bracedhang Try Jump Up");
  MoveToNextPoint(input);
}

// The body turns to look where a back jump would go.
void ClimbController::AimBackJump(Vec3 look) {
  // Scales -180 to 180 degrees to a range of -1 to 1, so a look 90 degrees aside gives 0.5 in
  // size. Aiming starts at 0.2, which is 36 degrees.
  const float turned = SignedAngle(forward(), look, kDown) / -180;
  const bool aiming = std::abs(turned) >= 0.2f;
  animator->SetBool(AnimatorParameters::BackJumpMode, aiming);
  animator->SetFloat(AnimatorParameters::BackJumpDir, aiming ? turned : 0, 0.2f, 2 * Time::delta());
}

bool ClimbController::TryBackJump(Vec2 input, Vec3 look) {
  const SceneObject& camera = *playerController->cameraObject;
  const Vec3 moveDir = Normalized(camera.right() * input.x + camera.forward() * input.y);
  const bool steering = !IsZero(moveDir);
  // With a direction held, JumpFromHang triggers the jump and the camera turns the input into its
  // heading. Without one, Jump does, and the look direction is used.
  if (!(steering ? inputManager->JumpFromHang : inputManager->Jump)) return false;
  parkourController->HandlePredictiveBackJump(steering ? Flat(moveDir) : look);
  return true;
}

bool ClimbController::CanMount() const {
  const ClimbPoint& held = *currentPoint();
  if (held.useManualOptions) return held.mountPoint;
  const ObstacleHitData scan = envScanner->ObstacleCheck(true, held.position().y - position().y + 0.2f);
  // The surface must lie less than 0.2 above the hold: with the hold at 2.0, a top at 2.1 can be
  // mounted and one at 2.3 cannot.
  return scan.heightHitFound && scan.hasSpace && scan.heightHit.point.y - held.position().y < 0.2f;
}

void ClimbController::MoveToNextPoint(Vec2 input) {
  const Ref<ClimbPoint> next = closestPoint(input);
  if (!next) return;
  const ClimbPoint& held = *currentPoint();
  currentLedge = held.object().parent();
  const Vec3 way = next->position() - held.position();
  // Without footholds the climb is limited: a hold 0.8 away may be up to 0.6 higher, but one 1.2
  // away may not be higher at all.
  if (hangType() == HangType::freeHang && way.y > (Length(way) < 1 ? 0.6f : 0)) return;
  const float angleDiff = Angle(held.forward(), next->forward());
  // Close holds facing nearly the same way are reached by shimmying, without a button. Anything
  // farther or turned by 30 degrees or more needs Jump.
  if (Length(way) < 0.9f && angleDiff < 30) return DoShimmyAction(next);
  if (inputManager->Jump) DoClimbJumpAction(next, angleDiff);
}

void ClimbController::DropFromPoint() {
  LeaveHang(hangType() == HangType::freeHang ? "JumpFromFreeHang" : "JumpFromHang");
}

void ClimbController::LeaveHang(std::string anim) {
  StartRoutine(DoClimbingAction({.anim = std::move(anim),
                                 .onComplete = [this] { player->OnEndSystem(*this); },
                                 .leavesFootholds = true}));
  // With IsHanging cleared and isFalling set, the updates after the action go to WatchFromFoot,
  // where Jump can catch another ledge.
  parkourController->IsHanging = false;
  isFalling = true;
  animator->SetBool(AnimatorParameters::IsGrounded, false);
}

void ClimbController::WatchFromFoot() {
  previousPoint = nullptr;
  SetCurrentPoint(nullptr);
  if (!player->IsGrounded()) {
    isFallingTimer += Time::delta();
    // Time off the ground has to pass the threshold first, so a small step down does not count as
    // a fall.
    if (isFallingTimer > isFallingThreshold) isFalling = true;
  }
  if (isFalling) {
    isFallingTimer = 0;
    isFalling = !player->IsGrounded();
    if (inputManager->Jump) TryCatch();
  }
  // InAction is asked again because TryCatch may have started a routine since the update began.
  if (!isFalling && inputManager->Drop && !parkourController->InAction) TryDropToLedge();
}

void ClimbController::TryCatch() {
  // Looks around a spot 1.5 up and 0.2 ahead. The first ledge with a usable point is taken, which
  // need not be the nearest.
  for (const Ref<Collider>& ledge : LedgesNear(position() + forward() * 0.2f + kUp * 1.5f, 0.4f)) {
    const Ref<ClimbPoint> point = GetNearestPoint(ledge->object(), position() + kUp, true, forward(), true);
    if (!point) continue;
    SetCurrentPoint(point);
    StartRoutine(ClimbWhenFalling());
    return;
  }
}

void ClimbController::TryDropToLedge() {
  ClimbLedgeData below;
  // `below` is read only after the check has succeeded.
  if (!envScanner->DropLedgeCheck(forward(), below)) return;
  currentLedge = below.ledgeHit.object;
  DropToLedge(*currentLedge, below.ledgeHit.point, false, false);
}

}  // namespace Kelvo_ParkourSystem
