#include "game/core/systems/animator_parameters.h"
#include "game/parkour/moves/climb_moves.h"
#include "game/parkour/moves/parkour_moves.h"

namespace Kelvo_ParkourSystem {

// A `turn` is the bearing of a back jump in quarter circles: 0 straight behind, 1 to the right, -1 to the
// left, and 2 either way in front.

struct ParkourMoves::PushOff {
  float stopPerc;  // The fraction of the state after which the flight takes over.
  bool swinging = false;
};

// A free hang jumps to its front half only from a swingable ledge.
bool ParkourMoves::RefusesBackJump(float turn, Ref<ClimbPoint> climbPoint) {
  ClimbMoves& climb = climbing();
  const Ref<ClimbPoint> held = climbPoint ? climb.previousPoint : climb.currentPoint();
  if (climb.hangType() != HangType::freeHang || (held && held->IsSwingable()) || std::abs(turn) <= 1)
    return false;
  if (climbPoint && climb.currentPoint()) climb.SetCurrentPoint(climb.previousPoint);
  InAction = inPredictiveJump = inAirOfPredictiveJump = false;
  IsHanging = true;
  ResetRootMotion();
  return true;
}

ParkourMoves::PushOff ParkourMoves::StartPushOff(float turn, bool combo) {
  const bool free = climbing().hangType() == HangType::freeHang;
  const float size = std::abs(turn);
  const float side = turn > 0 ? 1 : -1;  // Dead astern counts as left, as it does for the hand that holds on.
  animator->SetFloat(AnimatorParameters::jumpBackDirection, side * Clamp(size, 0.1f, free ? 2 : 1));
  if (!free) {
    animator->CrossFade("predictiveJumpBack", 0.2f);
    climbing().LeaveHandsToClip("predictiveJumpBack");
    return {0.5f};
  }
  animator->CrossFadeSeconds("predictiveJumpBackFreeHang", 0.2f);
  if (!combo) return {size > 1.2f ? 0.7f : 0.6f};
  animator->CrossFadeSeconds("Freehang Forward Jump", 0.2f);
  if (size > 1.2f) return {0.6f, true};
  if (size >= 0.8f) return {0.2f};
  animator->CrossFade("predictiveJumpBackFreeHang", 0.2f, 0.4f);
  return {0.1f};
}

// The root moves as the animator poses the body, in the same frame: read here, a frame's motion would come a
// frame late, leaving the root behind the pose by a frame's travel, which at a low rate is enough for the
// arms flung back from the wall to pass into it. A hand kept on its hold is pulled there on top, for as long
// as the clip keeps it on its grip: once the clip lifts it off, holding it there would draw the body in
// toward the wall instead, and leave the hand on the lip for a flight along the wall to drag the forearm
// through.
Routine ParkourMoves::HoldOn(float seconds, std::optional<Limb> anchor) {
  const Vec3 hold = anchor ? climbing().PositionOf(*anchor) : kZero;
  const float letGo =
      anchor ? StillUntil({*anchor == Limb::LeftHand ? AvatarTarget::LeftHand : AvatarTarget::RightHand}) : 0;
  SetRootMotion(true);
  for (float timer = 0; timer <= seconds; timer += Time::delta()) {
    if (anchor && animator->nextState().normalizedTime < letGo)
      PullHandTo(climbing().PositionOf(*anchor), hold, 10);
    co_await NextFrame();
  }
  SetRootMotion(false);
}

// The share of the state being entered until which the clip keeps all of `hands` still, from where it is now.
float ParkourMoves::StillUntil(std::initializer_list<AvatarTarget> hands) {
  constexpr float kStill = 0.002f;  // Metres from where a hand holds on.
  const StateInfo state = animator->nextState();
  AnimatorHelper helper;
  Animator& sampler = helper.sampleAnimation(std::string(state.name), *animator);
  float until = 1;
  for (const AvatarTarget hand : hands)
    until = std::min(until, helper.findStillUntil(hand, kStill, state.normalizedTime));
  helper.closeSampler(sampler);
  return until;
}

// A free push-off's clip holds the grip from the end of the hold until it lets go, and the flight takes over
// at the hold's end, which comes as much as a frame late: so it goes on from its let-go, and the hands leave
// the bar as the body starts to fly. Let go by the clip's time instead, they would be carried on with the
// grip's pose at the bar's height, through it.
void ParkourMoves::LetGoAsTheFlightStarts() {
  const StateInfo pushOff = animator->nextState();
  const float letGo = StillUntil({AvatarTarget::LeftHand, AvatarTarget::RightHand});
  if (letGo > pushOff.normalizedTime) animator->Play(std::string(pushOff.name), letGo);
}

Routine ParkourMoves::DoPredictiveBackJump(std::optional<JumpData> jumpPoint, Ref<ClimbPoint> climbPoint,
                                           int climbTransition, bool combo) {
  const Vec3 dir = body().position() - (jumpPoint ? jumpPoint->rootPosition : climbPoint->position());
  const float turn = SignedAngle(body().forward(), Flat(dir), kDown) / 90;
  if (RefusesBackJump(turn, climbPoint)) co_return;

  inPredictiveJump = inAirOfPredictiveJump = true;
  co_await PrepareFlight(Mover::Climbing);
  mirrorJump = !mirrorJump;
  const std::string flightState = mirrorJump ? "Jump Idle M" : "Jump Idle";
  const PushOff pushOff = StartPushOff(turn, combo);
  co_await NextFrame();

  std::optional<Limb> anchor;
  if (climbing().hangType() == HangType::freeHang) anchor = turn > 0 ? Limb::LeftHand : Limb::RightHand;
  if (!pushOff.swinging) animator->speed = Clamp(Length(dir) * 0.12f, 1, 1.5f);
  co_await HoldOn(pushOff.stopPerc * animator->nextState().length, anchor);
  animator->speed = 1;
  if (anchor) LetGoAsTheFlightStarts();

  if (!jumpPoint && !climbPoint) {  // The point has gone meanwhile.
    ReleaseBody(Mover::Climbing);
    IsHanging = false;
    ResetRootMotion();
    EndFlight();
    co_return;
  }
  OnPushedOff();
  owner().StartRoutine(jumpPoint ? DoPredictiveJump(*jumpPoint, flightState, 0.3f)
                                 : DoPredictiveClimb(climbPoint, climbTransition, flightState, 0.8f));
}

}  // namespace Kelvo_ParkourSystem
