#include "game/core/systems/animator_parameters.h"
#include "game/parkour/moves/climb_moves.h"
#include "game/parkour/moves/parkour_moves.h"

namespace Kelvo_ParkourSystem {
namespace {

constexpr float kCatchShare = 0.3f;  // The last part of a flight, which plays the start of the hang state.

}  // namespace

// How a flight ends on a climb point.
struct ParkourMoves::Catch {
  std::string state;
  float endTime = 0;  // The fraction of the state at which the right hand comes to rest.
  Vec3 grip;
  Vec3 root;  // Where the root is at that moment.
  Quat facing;
  float length = 0;  // Of the state, once it has been entered.
  bool idling = false, entered = false, arrived = false;
};

ParkourMoves::Catch ParkourMoves::PlanCatch(const ClimbPoint& point, int climbTransition) {
  Catch hold{.state = climbTransition == 1 ? "PredictiveToFreehang" : "PredictiveToBracedhang",
             .facing = LookRotation(-point.forward())};
  AnimatorHelper helper;
  Animator& sampler = helper.sampleAnimation(hold.state, *animator);
  hold.endTime = helper.findEndTime(AvatarTarget::RightHand, 0.005f);
  const Vec3 handToRoot =
      helper.getTransformRootPos(hold.endTime) - helper.getTransformPos(Bone::RightHand, hold.endTime);
  const Vec3 fromMiddle =
      (helper.getTransformPos(Bone::RightHand, 1) - helper.getTransformPos(Bone::LeftHand, 1)) / 2.0f;
  hold.grip =
      AnimatorHelper::pointTransformWithVectorDown(point.object(), fromMiddle + climbing().handOffsets);
  hold.root = AnimatorHelper::pointTransformWithVectorDown(point.object(), handToRoot, hold.grip);
  climbing().initializeBodyParts(helper);
  helper.closeSampler(sampler);
  matchPosGlobal = hold.grip;
  return hold;
}

Routine ParkourMoves::TurnForClimb(Quat facing) {
  EnableRootMotion();
  for (float timer = 0; timer < 0.15f; timer += Time::delta()) {
    TurnTowards(facing, 5);
    co_await NextFrame();
  }
  DisableRootMotion();
}

Routine ParkourMoves::DoPredictiveClimb(Ref<ClimbPoint> point, int climbTransition, std::string animName,
                                        float crossFadeTime, std::optional<Vec3> nextJumpPoint) {
  co_await PrepareFlight(Mover::Climbing);
  Catch hold = PlanCatch(*point, climbTransition);
  const Quat towardsPoint = LookRotation(Flat(point->position() - body().position()));
  animator->CrossFadeSeconds(animName.empty() ? RunningJumpState(MirrorsJumpToLedge()) : animName,
                             crossFadeTime);
  if (startsClimbAtOnce()) {
    animator->Step(0);
  } else {
    co_await NextFrame();
  }
  if (animName.empty()) co_await TurnForClimb(towardsPoint);

  animator->SetFloat(AnimatorParameters::freeHang, climbTransition);
  Flight flight = TakeOff(hold.root, towardsPoint);
  Arrival arrival{nextJumpPoint};
  // One long frame must not carry the flight past its catch, which would leave the body stranded in the air.
  while ((!hold.arrived || flight.timer <= flight.launch.time + hold.length) && holdsBody(Mover::Climbing)) {
    Approach(flight, hold);
    if (flight.timer > flight.launch.time) {
      SettleOnGrip(flight, hold, arrival);
      if (ChainSwing(arrival)) co_return;
    }
    if (mayTurnInFlight()) TurnTowards(flight.facing);
    flight.timer += Time::delta();
    co_await NextFrame();
  }

  if (holdsBody(Mover::Climbing)) {
    body().SetRotation(flight.facing);
  } else {
    IsHanging = false;
    animator->speed = 1;
  }
  ResetRootMotion();
  EndFlight();
}

void ParkourMoves::Approach(Flight& flight, Catch& hold) {
  const float time = flight.launch.time;
  // The last frame of the flight ends at the hang, not a frame's travel past it into the wall.
  if (flight.timer <= time) Fly(flight, std::min(Time::delta(), time - flight.timer));
  if (hold.entered) return;
  // The catch starts in the frame that flies into its share, not the frame after: a long frame would
  // otherwise hold the flight's reaching arms on, into the bar or lip ahead, well into that share.
  if (flight.timer + Time::delta() > time * (1 - kCatchShare)) {
    animator->CrossFade(hold.state, 0.3f);
    animator->Step(0);
    hold.entered = true;
    hold.length = animator->nextState().length;
    flight.facing = hold.facing;
    // The hand closes just on arrival: over what is left of the flight, which a long frame may have cut
    // short.
    animator->speed = hold.endTime * hold.length / std::max(time - flight.timer, Time::delta());
  } else if (flight.timer >= time * kCatchShare && !hold.idling) {
    hold.idling = true;
    IsHanging = false;
    animator->CrossFade("FallIdle", 0.6f);
  }
}

void ParkourMoves::SettleOnGrip(const Flight& flight, Catch& hold, Arrival& arrival) {
  IsHanging = true;
  animator->speed = 1;
  SetInAir(false);
  if (!std::exchange(hold.arrived, true))
    ReportLanding(ShakeForFall(flight.start.y - body().position().y), 0.7f);
  PullHandTo(climbing().PositionOf(Limb::RightHand), hold.grip, 10);
  arrival.comboTime += Time::delta();
  const Ref<ClimbPoint> held = climbing().currentPoint();
  arrival.canSwing = held && held->IsSwingable() &&
                     arrival.comboTime >= 0.3f * (hold.length - kCatchShare * flight.launch.time);
}

}  // namespace Kelvo_ParkourSystem
