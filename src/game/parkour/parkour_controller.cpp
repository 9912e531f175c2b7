/*
 * Turns the player's input into parkour moves and hands the body between locomotion and those
 * moves. HandleFixedUpdate and TakesOverMidRun both lead to TryMoves, which scans for an obstacle
 * and tries an obstacle action, then a predictive jump or climb, then a wall run. The moves run as
 * routines, and the inherited flags InAction, IsHanging and inAirOfPredictiveJump tell the other
 * methods that one is under way. LedgeMovement sets isOnLedge, which TryDropStep needs before it
 * lets the player jump down.
 */
#include "game/parkour/parkour_controller.h"

#include "engine/scene/random.h"
#include "game/core/locomotion/beam_probe.h"
#include "game/core/systems/animator_parameters.h"
#include "game/parkour/climb_controller.h"

namespace Kelvo_ParkourSystem {

void ParkourController::OnEnable() {
  playerController = Get<PlayerController>();
  player = Get<ICharacter>();
  animator = player->Animator();
  environmentScanner = Get<EnvironmentScanner>();
  inputManager = Get<ParkourInputManager>();
  locomotionInputManager = Get<LocomotionInputManager>();
  climbController = Get<ClimbController>();
  animator->SetFloat(AnimatorParameters::fallAmount, 1);
}

ClimbMoves& ParkourController::climbing() { return *climbController; }

Ref<SystemBase> ParkourController::SystemOf(Mover mover) const {
  if (mover == Mover::Climbing) return climbController;
  return Get<ParkourController>();
}

void ParkourController::HandleFixedUpdate() {
  if (!ControlledByParkour()) DisableRootMotion();
  const bool offFoot = inAirOfPredictiveJump || IsHanging;
  if (!offFoot && inputManager->Jump && player->IsGrounded()) TryMoves();
  // TryDropStep is not even tried off foot. Once a drop has started the ledge is forgotten, until
  // LedgeMovement finds one again.
  if (offFoot || TryDropStep()) isOnLedge = false;
  prevPos = position();
}

bool ParkourController::TakesOverMidRun() {
  if (InAction || inAirOfPredictiveJump || IsHanging || !inputManager->Jump || !player->IsGrounded())
    return false;
  TryMoves();
  // Counts on a started routine having raised its flag by now, as DoAction does before its first
  // wait.
  return InAction || IsHanging || inAirOfPredictiveJump;
}

void ParkourController::TryMoves() {
  const ObstacleHitData hitData = environmentScanner->ObstacleCheck(true, 1);
  HandleParkourAction(hitData);
  HandlePredictiveJumpAndClimb();
  const bool facesWall = hitData.forwardHitFound && Angle(kUp, hitData.forwardHit.normal) > 60;
  // InAction is read after the two attempts above, so an obstacle action that has just started
  // rules out the wall run.
  if (facesWall && !InAction && !climbController->isFalling && EnableWallRun)
    StartRoutine(HandleWallRun(hitData));
}

Movement ParkourController::LedgeMovement(Vec3 currMoveDir, Vec3 currVelocity) {
  // Cleared first, so that a ledge found in an earlier call does not linger when the guard reports
  // none.
  isOnLedge = false;
  const bool balancing = animator->GetFloat(AnimatorParameters::idleType) > 0.5f;
  return LedgeGuard{*environmentScanner, balancing}.Guard({currMoveDir, currVelocity}, isOnLedge);
}

bool ParkourController::TryDropStep() {
  if (!inputManager->Drop || IsZero(player->MoveDir()) || InAction || !player->IsGrounded() || !isOnLedge)
    return false;
  if (!LedgeGuard{*environmentScanner}.IsFreeToDrop()) return false;
  StartRoutine(DoAction({.anim = "Jump Down",
                         .rotate = true,
                         .targetRot = LookRotation(player->MoveDir()),
                         .onComplete = [this] { ReleaseBody(Mover::Parkour); }}));
  return true;
}

void ParkourController::HandleParkourAction(const ObstacleHitData& hitData) {
  const std::vector<ParkourActionPtr> possible = PossibleActions(hitData);
  if (possible.empty()) return;
  const float moveAmount = animator->GetFloat(AnimatorParameters::moveAmount);
  // The first record in priority order that the current pace allows. With thresholds 0.8 and 0.2,
  // a moveAmount of 0.5 picks the second; at 0.1 neither fits, and any possible record may be
  // drawn.
  const auto preferred = std::ranges::find_if(
      possible, [&](const auto& action) { return action->movementThreshold <= moveAmount; });
  StartRoutine(DoParkourAction(preferred != possible.end() ? *preferred : Random().Pick(possible)));
}

Routine ParkourController::DoParkourAction(ParkourActionPtr action) {
  const MoveOptions move = MoveFor(*action);  // Read now: the next test overwrites the shared record.
  matchPosGlobal = action->MatchPos;
  TakeBody(Mover::Parkour);
  co_await DoAction(move);
  ReleaseBody(Mover::Parkour);
}

bool ParkourController::ActionTurnsAt(const MoveOptions& move, float fraction) const {
  // With a match starting at 0.2, the body keeps its facing for the first fifth of the state;
  // without a match it turns from the start.
  return !move.matchParams || fraction >= move.matchParams->startTime;
}

void ParkourController::CancelMoves() {
  if (!created()) return;
  // Stopped routines never reach their own closing lines, so all they would have restored is put
  // back by hand below: flags, root motion, animator speed and parameters.
  StopAllRoutines();
  climbController->ForgetHolds();
  playerController->UnfocusAllSystem();
  InAction = IsHanging = IsJumping = inPredictiveJump = inAirOfPredictiveJump = false;
  // The remembered value is cleared too, or a later ResetRootMotion could switch root motion back
  // on.
  player->UseRootMotion = prevRootMotionVal = false;
  SetInAir(false);
  animator->speed = 1;
  animator->SetBool(AnimatorParameters::isFalling, false);
  animator->SetBool(AnimatorParameters::IsGrounded, true);
  animator->Play("Locomotion");
}

void ParkourController::HandleParkourEvents() {
  // Acts only when control changes hands, so a move that does not call TakeBody itself, such as
  // the jump down, still gets the body here.
  if (ControlledByParkour() == prevControlVal) return;
  prevControlVal = ControlledByParkour();
  prevControlVal ? TakeBody(Mover::Parkour) : ReleaseBody(Mover::Parkour);
}

void ParkourController::HandleBalanceWalk() {
  if (!enableBalanceWalk) return;
  PoseForBeam(*animator, StandsOnTaggedBeam(object()),
              [this] { return HasGroundAheadAndBehind(object(), 0.8f, 0.1f, obstacleLayers()); });
}

}  // namespace Kelvo_ParkourSystem
