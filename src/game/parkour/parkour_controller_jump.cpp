#include "game/core/systems/animator_parameters.h"
#include "game/core/systems/tween.h"
#include "game/parkour/climb_controller.h"
#include "game/parkour/parkour_controller.h"

namespace Kelvo_ParkourSystem {

// How far the body is from where a jump across a gap may start; negative once it is there.
float ParkourController::ShortOfTakeOff(const JumpData& found) const {
  return found.hasLedge ? Distance(position(), found.pointBeforeledge) - minDistanceFromLedgeForJumping : -1;
}

// A ledge wins over a landing that lies beyond it.
bool ParkourController::PrefersLedge(const JumpData& found) const {
  if (!climbController->enableClimbing || !found.isClimbable || ShortOfTakeOff(found) >= 0) return false;
  return !found.jumpPointFound ||
         Distance(position(), found.climbHitData.point) < Distance(position(), found.rootPosition);
}

bool ParkourController::ClimbTo(const Hit& ledge, bool combo, std::optional<Vec3> direction) {
  return climbController->ClimbToLedge(*ledge.object, ledge.point, combo, direction);
}

void ParkourController::HandlePredictiveJumpAndClimb(std::optional<Vec3> direction) {
  const bool allowed = enablePredictiveJump || climbController->enableClimbing;
  if (allowed ? InAction && !inPredictiveJump : !(InAction && inPredictiveJump)) return;
  const JumpData found = environmentScanner->FindPointToJump(direction.value_or(player->MoveDir()),
                                                             MaxJumpDistance, MaxJumpHeight, true);
  if (PrefersLedge(found) && ClimbTo(found.climbHitData, false, direction)) return;
  if (!enablePredictiveJump || !found.jumpPointFound || ShortOfTakeOff(found) > 0) return;
  if (customPredictiveAction) {
    for (const auto& action : predictiveActions) action->CheckIfPossible(found, object());
  }
  StartRoutine(DoPredictiveJump(found));
}

Routine ParkourController::DoCustomPredictiveJump(std::shared_ptr<PredictiveAction>, JumpData jumpPoint,
                                                  std::string animName, float crossFadeTime) {
  return DoPredictiveJump(jumpPoint, std::move(animName), crossFadeTime);
}

void ParkourController::OnJumpPrepared(const JumpData& jumpPoint) {
  _jumpPoint = jumpPoint;
  footMatchWeight = 0;
}

void ParkourController::SetInAir(bool inAir) {
  playerController->IsInAir = inAir;
  matchFootToTarget = false;
}

bool ParkourController::HasLanded(const JumpData& jumpPoint, const Flight& flight, Vec3 moved) {
  const float time = flight.launch.time;
  const float footMatchStart = std::max(0.9f * time, time - 0.1f);
  if (flight.timer > footMatchStart) {
    matchFootToTarget = true;
    footMatchWeight = (flight.timer - footMatchStart) / (time - footMatchStart);
  }
  if (flight.timer <= 0.3f) return false;
  JumpGroundCheck(moved);
  return Distance(LeadingFoot().position(), jumpPoint.footPosition) <= 0.1f || flight.timer > time ||
         isGrounded;
}

void ParkourController::JumpGroundCheck(Vec3 deltaPosition) {
  const bool falling = animator->GetBool(AnimatorParameters::isFalling);
  const Vec3 probe = LeadingFoot().TransformPoint(falling ? kZero : footColliderOffset);
  isGrounded = Physics::AnyInSphere(probe, footColliderRadius, obstacleLayers());
  // A fast fall must not pass through thin ground.
  if (const Hit crossed = Physics::Linecast(position() - deltaPosition, position(), obstacleLayers())) {
    object().SetPosition(crossed.point);
    isGrounded = true;
  }
}

void ParkourController::OnTouchDown(const JumpData&, const Flight& flight) {
  if (flight.falling) ResetPositionY();
}

void ParkourController::ResetPositionY() {
  const Hit ground = Physics::SphereCast(position() + kUp * 0.6f, 0.2f, kDown, 1, obstacleLayers());
  if (!ground) return;
  StartRoutine(TweenVal(position().y, ground.point.y, 0.2f,
                        [this](float y) { object().SetPosition(WithY(position(), y)); }));
}

// The foot that is in front pushes off; when they are level, the sides take turns.
bool ParkourController::MirrorsJumpToLedge() const {
  const auto behind = [&](Bone foot) {
    return SqrLength(animator->bone(foot)->position() - position() - forward());
  };
  const float right = behind(Bone::RightFoot), left = behind(Bone::LeftFoot);
  return std::abs(right - left) < 0.1f ? !mirrorJump : right < left;
}

// Whether the head and hands can go on up to where the run takes them in the next `ahead`, a fraction of
// its state.
// Under an overhang the run ends there, and the character drops, before its root motion carries it
// through. The casts go straight up, so the wall beside them does not stop them.
bool ParkourController::HasRoomToRise(float ahead) const {
  constexpr float kReach = 0.1f;  // Round the crown and the fists.
  const float rise =
      animator->PredictTarget(AvatarTarget::Body, animator->nextState().normalizedTime + ahead).position.y -
      BonePosition(Bone::Hips).y;
  if (rise <= 0) return true;
  const Vec3 crown = BonePosition(Bone::Head) + kUp * (kHeadTop - RestPosition(Bone::Head).y - kReach);
  for (const Vec3 top : {crown, BonePosition(Bone::LeftFingers), BonePosition(Bone::RightFingers)}) {
    if (Physics::SphereCast(top, kReach, kUp, rise, obstacleLayers())) return false;
  }
  return true;
}

Routine ParkourController::HandleWallRun(ObstacleHitData hitData) {
  constexpr float kTurnSpeed = 200;
  if (!Physics::SphereCast(position() + kUp * 0.3f, 0.1f, kDown, 0.5f, obstacleLayers())) co_return;
  InAction = inPredictiveJump = true;
  EnableRootMotion();
  TakeBody(Mover::Parkour);
  co_await UntilFreeToStart();
  animator->CrossFade("Wall Run", 0.1f);
  co_await NextFrame();

  const Quat intoWall =
      LookRotation(Flat(-hitData.forwardHit.normal));  // A leaning wall must not tip the body.
  const float length = animator->nextState().length;
  for (float time = 0; time <= length; time += Time::delta()) {
    MatchTarget(hitData.forwardHit.point, intoWall, AvatarTarget::LeftFoot, {kForward, 0}, 0.1f, 0.3f);
    if (inputManager->JumpKeyDown) HandlePredictiveJumpAndClimb(-forward());
    if (inAirOfPredictiveJump) co_return;
    if (!HasRoomToRise(Time::delta() / length)) break;
    object().SetRotation(RotateTowards(rotation(), intoWall, kTurnSpeed * Time::delta()));
    co_await NextFrame();
  }
  climbController->isFalling = true;
  InAction = inPredictiveJump = false;
  ReleaseBody(Mover::Parkour);
  DisableRootMotion();
}

}  // namespace Kelvo_ParkourSystem
