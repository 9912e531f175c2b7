/*
 * Plays single animator moves against an obstacle and supplies the small per-frame steps that
 * other moves build on. PossibleActions filters the records by the scan, MoveFor copies a record
 * into a MoveOptions, and DoAction plays that, matching and turning the body as it goes. InAction
 * is the shared gate: DoAction raises it before its first wait and lowers it after the post delay,
 * and PossibleActions offers nothing meanwhile.
 */
#include "game/parkour/moves/parkour_moves.h"

#include "game/core/systems/animator_parameters.h"

namespace Kelvo_ParkourSystem {

Wait ParkourMoves::UntilFreeToStart() const {
  return WaitWhile([this] { return mustWaitToStart(); });
}

void ParkourMoves::SwitchRootMotion(bool used) {
  // Only one earlier value is kept: after enabling and then disabling, ResetRootMotion brings back
  // the enabled state.
  prevRootMotionVal = usesRootMotion();
  SetRootMotion(used);
}

void ParkourMoves::TurnTowards(Quat facing, float speedFactor) {
  body().SetRotation(RotateTowards(body().rotation(), facing, speedFactor * RotationSpeed * Time::delta()));
}

void ParkourMoves::PullHandTo(Vec3 hand, Vec3 place, float speed) {
  body().Translate(ClampLength(place - hand, speed * Time::delta()));
}

void ParkourMoves::MatchTarget(Vec3 matchPos, Quat rotation, AvatarTarget target,
                               const MatchWeights& weightMask, float startTime, float endTime) {
  // DoAction asks again each frame, so the match begins once the cross-fade is over and is not
  // restarted while it runs.
  if (animator->isMatchingTarget() || animator->inTransition()) return;
  animator->MatchTarget(matchPos, rotation, target, weightMask, startTime, endTime);
}

void ParkourMoves::MatchTarget(const TargetMatchParams& match) {
  MatchTarget(match.pos, match.rot, match.target, {match.posWeight, 0}, match.startTime, match.endTime);
}

std::vector<ParkourActionPtr> ParkourMoves::PossibleActions(const ObstacleHitData& hitData) {
  constexpr float kSteepestTop = 45;
  std::vector<ParkourActionPtr> possible;
  if (InAction || !hitData.forwardHitFound || !hitData.heightHitFound || !hitData.hasSpace) return possible;
  // An upright wall has its normal 90 degrees from up and passes; a 30 degree ramp does not.
  const bool wall = Angle(kUp, hitData.forwardHit.normal) > kSteepestTop;
  if (!wall || Angle(kUp, hitData.heightHit.normal) > kSteepestTop) return possible;
  for (const ParkourActionPtr& action : parkourActions) {
    if (action->CheckIfPossible(hitData, body())) possible.push_back(action);
  }
  return possible;
}

MoveOptions ParkourMoves::MoveFor(const ParkourAction& action) {
  MoveOptions move{.anim = action.animName,
                   .rotate = action.rotateToObstacle,
                   .targetRot = action.TargetRotation,
                   .postDelay = action.postActionDelay,
                   .mirror = action.Mirror};
  if (action.enableTargetMatching) {
    move.matchParams = TargetMatchParams{.pos = action.MatchPos,
                                         .target = action.matchBodyPart,
                                         .startTime = action.matchStartTime,
                                         .endTime = action.matchTargetTime,
                                         .posWeight = action.matchPosWeight};
  }
  return move;
}

Routine ParkourMoves::DoAction(MoveOptions move) {
  InAction = true;
  co_await UntilFreeToStart();
  EnableRootMotion();
  animator->SetBool(AnimatorParameters::mirrorAction, move.mirror);
  animator->CrossFade(move.anim, move.crossFadeTime);
  // The cross-fade needs a frame before nextState() describes the state being entered, whose
  // length times the loop.
  co_await NextFrame();

  const float length = animator->nextState().length;
  for (float timer = 0; timer <= length;) {
    timer += Time::delta();
    if (move.matchParams) MatchTarget(*move.matchParams);
    if (move.rotate && ActionTurnsAt(move, timer / length)) TurnTowards(move.targetRot);
    if (ActionEndsEarly(timer)) break;
    co_await NextFrame();
  }
  co_await WaitSeconds(move.postDelay);
  // Lowered before onComplete, so a callback that starts another move does not have that move's
  // flag cleared here.
  InAction = false;
  EndRootMotion();
  if (move.onComplete) move.onComplete();
}

}  // namespace Kelvo_ParkourSystem
