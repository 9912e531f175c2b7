#include "game/core/systems/animator_parameters.h"
#include "game/parkour/moves/climb_moves.h"
#include "game/parkour/moves/parkour_moves.h"

namespace Kelvo_ParkourSystem {
namespace {

bool IsHand(AvatarTarget target) {
  return target == AvatarTarget::LeftHand || target == AvatarTarget::RightHand;
}

AvatarTarget OtherHand(AvatarTarget hand) {
  return hand == AvatarTarget::RightHand ? AvatarTarget::LeftHand : AvatarTarget::RightHand;
}

}  // namespace

Vec3 ClimbMoves::GetHandPos(const SceneObject& ledge, AvatarTarget hand) {
  for (IKweights* record : {&rightHand, &leftHand})
    record->currentVecPoint = AnimatorHelper::pointTransformWithVectorDown(ledge, record->endBodyPartOffset);
  return (hand == AvatarTarget::RightHand ? rightHand : leftHand).currentVecPoint;
}

Routine ClimbMoves::JumpToLedge(Ref<ClimbPoint> ledge, ClimbOptions move, AvatarTarget matchHand,
                                AvatarTarget matchStart) {
  if (!mayStartMove()) co_return;
  if (move.mirror) {
    matchHand = OtherHand(matchHand);
    if (IsHand(matchStart)) matchStart = OtherHand(matchStart);
  }
  move.matchParams = TargetMatchParams{.pos = GetHandPos(ledge->object(), matchHand),
                                       .target = matchHand,
                                       .startTarget = matchStart,
                                       .posWeight = kOne};
  move.targetRot = LookRotation(-ledge->forward());
  parkour().IsHanging = true;
  co_await DoClimbingAction(move);
  ikEnabled = false;
}

// Samples the state for when the matched parts move, and for where the limbs start and end.
void ClimbMoves::PrepareMatch(ClimbOptions& move) {
  TargetMatchParams& match = *move.matchParams;
  AnimatorHelper& helper = animatorHelper;
  Animator& sampler = helper.sampleAnimation(move.anim, *animator);
  match.startTime = helper.findStartTime(match.startTarget, 0.005f);
  initializeStartBodyParts(helper);
  match.startPos = body().position();
  if (move.climbTransition != 0) sampler.SetFloat(AnimatorParameters::freeHang, move.climbTransition);
  match.endTime =
      helper.findEndTime(match.target, move.ikAssist || move.climbTransition != 0 ? 0.001f : 0.005f);
  initializeEndBodyParts(helper, &match);
  if (match.startTime > match.endTime) std::swap(match.startTime, match.endTime);

  const auto rootFrom = [&](Vec3 offset) {
    return AnimatorHelper::pointTransformWithVectorDown(currentPoint_->object(), offset, match.pos);
  };
  const Vec3 targetToRoot = helper.getRotatedPos(AvatarTarget::Root, match.endTime) -
                            helper.getRotatedPos(match.target, match.endTime);
  const Bone hand = match.target == AvatarTarget::RightHand ? Bone::RightHand : Bone::LeftHand;
  match.endPos = rootFrom(
      IsHand(match.target) ? sampler.position() - helper.getTransformPos(hand, match.endTime) : targetToRoot);
  match.pos +=
      match.endPos - rootFrom(targetToRoot);  // So that the bone, not its avatar target, lands on the grip.
  helper.closeSampler(sampler);
}

// The frame is played again, so that the new value counts in it.
void ClimbMoves::BlendHangType(const ClimbOptions& move, float fraction) {
  const TargetMatchParams window = move.matchParams.value_or(TargetMatchParams{.endTime = 1});
  const float from = move.ikAssist ? (window.startTime + window.endTime) / 2 : window.startTime;
  const float done = fraction >= window.endTime ? 1 : InverseLerp(from, window.endTime, fraction);
  animator->Step(-Time::delta());
  animator->SetFloat(AnimatorParameters::freeHang, move.climbTransition == 1 ? done : 1 - done);
  animator->Step(Time::delta());
}

// Closes this frame's share of the gap along the ground between where the match will bring the matched part
// and where it must be. The match sees the body where this leaves it, so it carries the body no farther.
void ClimbMoves::StepIn(const ClimbOptions& move, float fraction) {
  const TargetMatchParams& match = *move.matchParams;
  const Vec3 gap = Flat(match.pos - animator->PredictTarget(match.target, match.endTime).position);
  const float left = move.stepsInBy - fraction;
  body().Translate(gap * Clamp01(Time::delta() / (animator->nextState().length * left)));
}

// At most at the turning speed; with `turnsWithHand`, also no sooner than a frame before the match ends,
// sharing what is left of the turn over what is left of the window after this frame. `played` is the share of
// the state that this frame played.
void ClimbMoves::TurnToHold(const ClimbOptions& move, float fraction, float played) {
  ParkourMoves& moves = parkour();
  const float left = move.matchParams->endTime - fraction;
  if (!move.turnsWithHand || left <= played) return moves.TurnTowards(move.targetRot);
  const float paced = Angle(body().rotation(), move.targetRot) * played / left;
  body().SetRotation(
      RotateTowards(body().rotation(), move.targetRot, std::min(paced, moves.RotationSpeed * Time::delta())));
}

Routine ClimbMoves::DoClimbingAction(ClimbOptions move) {
  constexpr float kFade = 0.2f;
  ParkourMoves& moves = parkour();
  moves.EnableRootMotion();
  moves.InAction = true;
  co_await moves.UntilFreeToStart();
  animator->SetBool(AnimatorParameters::mirrorAction, move.mirror);
  handsToClip_ = move.overTheEdge ? move.anim : "";
  leavingFootholds_ = move.leavesFootholds ? move.anim : "";
  changingHang_ = move.climbTransition != 0;
  if (move.matchParams) PrepareMatch(move);
  animator->CrossFadeSeconds(move.anim, kFade);
  co_await NextFrame();

  const float length = animator->nextState().length;
  // The frame waited for has already played the start of the state, so the pose is that far ahead of
  // `timer`. The hang type blends on the pose's time: a frame behind it, and so further at a low rate, the
  // legs would still stand on the wall as the body rose past a lip lower down.
  const float ahead = animator->nextState().normalizedTime;
  // The match takes over where the fade ends, at one time of the state whatever the rate. Were it set in the
  // first frame after the fade, it would start up to a frame later at some rates, with less of its window
  // left to carry the body: on a jump from bar to bar the body then trails the hands, which leave the grip,
  // and the forearms pass through the bar.
  if (move.matchParams) {
    const TargetMatchParams& match = *move.matchParams;
    animator->MatchTarget(match.pos, match.rot, match.target, {match.posWeight, 0},
                          std::max(match.startTime, kFade / length), match.endTime);
  }
  for (float timer = 0; timer <= length;) {
    timer += Time::delta();
    const float fraction = timer / length;
    if (move.matchParams) {
      if (fraction < move.stepsInBy) StepIn(move, fraction);
      if (move.rotate && fraction >= move.matchParams->startTime)
        TurnToHold(move, fraction, Time::delta() / length);
    }
    if (move.climbTransition != 0) BlendHangType(move, fraction + ahead);
    if (move.ikAssist) {
      ikEnabled = true;
      DoShimmy(fraction, move.mirror);
    }
    co_await NextFrame();
  }
  previousPoint = currentPoint_;
  changingHang_ = false;
  moves.InAction = false;
  if (move.onComplete) move.onComplete();
}

void ClimbMoves::autoMatcher(TargetMatchParams& matchParams, float time) {
  if (time <= matchParams.startTime || time > matchParams.endTime) {
    matchParams.startPos = body().position();
    parkour().EnableRootMotion();
    return;
  }
  parkour().DisableRootMotion();
  const float done = std::pow(InverseLerp(matchParams.startTime, matchParams.endTime, time), 0.6f);
  body().SetPosition(Lerp(matchParams.startPos, matchParams.endPos, done));
}

}  // namespace Kelvo_ParkourSystem
