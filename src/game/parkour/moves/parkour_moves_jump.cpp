/*
 * Flies the body along a ballistic arc to a point on the ground and lands it. DoPredictiveJump
 * runs the stages in order: PrepareFlight claims the body, TurnForJump faces it to the target,
 * TakeOff fixes the arc from where the body then stands, Fly steps it, and Land picks the landing
 * clip once HasLanded agrees. ySpeed carries the vertical speed from TakeOff through the Fly
 * calls, so Fly must follow a TakeOff. Predictive climbs share PrepareFlight, TakeOff, Fly and
 * EndFlight.
 */
#include "engine/physics/queries.h"
#include "game/core/scanner/environment_scanner.h"
#include "game/core/systems/animator_parameters.h"
#include "game/parkour/moves/parkour_moves.h"

namespace Kelvo_ParkourSystem {
namespace {

constexpr float kLandingFade = 0.13f;

bool HasTurnedIntoFall(const Flight& flight, const JumpData& jumpPoint) {
  // Both tests must hold: a jump to a point 2 m lower never becomes a fall, however long it lasts.
  return flight.timer > 0.6f && flight.start.y - jumpPoint.rootPosition.y > 3;
}

}  // namespace

Launch ParkourMoves::CalculateJumpVelocity(Vec3 startPos, Vec3 targetPos) const {
  const float g = gravity();
  const Vec3 way = targetPos - startPos;
  const float apex = EnvironmentScanner::getJumpHeight(way.y, Flat(way));
  // Time up to the apex plus time down to the target. Gravity is negative, and the apex must be
  // neither below the start nor below the target, or a root goes negative. With g = -10, apex 1.25
  // and a target 3.75 lower: 0.5 s up, 1 s down, and 5 m/s upward at the start.
  const float time = std::sqrt(-2 * apex / g) + std::sqrt(2 * (way.y - apex) / g);
  return {WithY(way / time, std::sqrt(-2 * g * apex)), time};
}

Routine ParkourMoves::PrepareFlight(Mover mover) {
  DisableRootMotion();
  InAction = true;
  TakeBody(mover);
  co_await UntilFreeToStart();
  inPredictiveJump = inAirOfPredictiveJump = true;
  isGrounded = false;
  animator->SetBool(AnimatorParameters::IsGrounded, false);
  OnFlightPrepared();
}

std::string ParkourMoves::RunningJumpState(bool mirrored) {
  mirrorJump = mirrored;
  animator->SetBool(AnimatorParameters::mirrorJump, mirrored);
  return mirrored ? "Predictive JumpM" : "Predictive Jump";
}

Flight ParkourMoves::TakeOff(Vec3 target, Quat facing) {
  const Flight flight{body().position(), facing, CalculateJumpVelocity(body().position(), target)};
  ySpeed = flight.launch.velocity.y;
  SetInAir(true);
  return flight;
}

// `seconds` of the arc at its mean vertical speed, so that the body keeps to the arc at any frame rate.
Vec3 ParkourMoves::Fly(const Flight& flight, float seconds) {
  const float before = ySpeed;
  ySpeed += gravity() * seconds;
  // From 5 m/s with g = -10, a 0.1 s step ends at 4 m/s and climbs 4.5 * 0.1 = 0.45 m, just what
  // the arc gives.
  const Vec3 moved = WithY(flight.launch.velocity, (before + ySpeed) / 2) * seconds;
  body().Translate(moved);
  return moved;
}

void ParkourMoves::EndFlight() {
  SetInAir(false);
  InAction = inPredictiveJump = inAirOfPredictiveJump = false;
}

Routine ParkourMoves::TurnForJump(Quat facing) {
  EnableRootMotion();
  // Lasts at least 0.15 s and goes on until the body is within half a degree, so the flight starts
  // facing its target.
  for (float timer = Time::delta(); timer <= 0.15f || Angle(body().rotation(), facing) > 0.5f;
       timer += Time::delta()) {
    TurnTowards(facing, 2);
    co_await NextFrame();
  }
  DisableRootMotion();
}

Routine ParkourMoves::DoPredictiveJump(JumpData jumpPoint, std::string animName, float crossFadeTime) {
  co_await PrepareFlight(Mover::Parkour);
  OnJumpPrepared(jumpPoint);
  const Quat facing = LookRotation(Flat(jumpPoint.rootPosition - body().position()));
  animator->CrossFadeSeconds(animName.empty() ? RunningJumpState(!mirrorJump) : animName, crossFadeTime);
  co_await NextFrame();
  if (animName.empty()) co_await TurnForJump(facing);

  matchPosGlobal = jumpPoint.rootPosition;
  Flight flight = TakeOff(jumpPoint.rootPosition, facing);
  while (holdsBody(Mover::Parkour)) {
    flight.timer += Time::delta();
    const Vec3 moved = Fly(flight, Time::delta());
    if (mayTurnInFlight()) TurnTowards(facing);
    if (HasLanded(jumpPoint, flight, moved)) {
      co_await Land(jumpPoint, flight);
      break;
    }
    if (!flight.falling && HasTurnedIntoFall(flight, jumpPoint)) {
      flight.falling = true;
      animator->SetBool(AnimatorParameters::isFalling, true);
    }
    co_await NextFrame();
  }

  IsHanging = false;
  // Asked again because the loop also ends when the body is lost, and then it is neither turned
  // nor released here.
  if (holdsBody(Mover::Parkour)) {
    body().SetRotation(facing);
    ReleaseBody(Mover::Parkour);
  }
  EndRootMotion();
  EndFlight();
}

Routine ParkourMoves::Land(JumpData jumpPoint, Flight flight) {
  animator->SetBool(AnimatorParameters::IsGrounded, true);
  SetInAir(false);
  OnTouchDown(jumpPoint, flight);
  if (flight.falling && jumpPoint.hasSpaceToLand) {
    const bool rolls = HasRoomToRoll();
    EnableRootMotion();
    ReportLanding(ShakeForFall(flight.start.y - jumpPoint.rootPosition.y), rolls ? 1.2f : 0.7f);
    const MoveOptions landing{.anim = rolls ? "FallingToRoll" : "LandFromFall"};
    co_await DoAction(landing);
    EndRootMotion();
  } else {
    animator->CrossFadeSeconds(jumpPoint.hasSpaceToLand ? "LandAndStepForward" : "LandOnSpot", kLandingFade);
  }
  // Cleared only now, since the roll or landing clip above has been awaited to its end.
  if (flight.falling) animator->SetBool(AnimatorParameters::isFalling, false);
}

// No wall within 2.5 m, and ground under every half metre of the next three.
bool ParkourMoves::HasRoomToRoll() {
  const Vec3 feet = body().position(), ahead = body().forward();
  if (Physics::BoxCast(feet + kUp, {0.3f, 0.9f, 0.01f}, LookRotation(ahead), ahead, 2.5f, obstacleLayers()))
    return false;
  for (int i = 0; i <= 5; ++i) {
    // Probes run from 0.5 m to 3 m ahead, starting 1.8 m above the feet. Their reach grows from
    // 2.2 m to 3.2 m, so the ground may lie about 0.4 m lower at the first and 1.4 m lower at the
    // last.
    const Vec3 above = feet + kUp * 1.8f + ahead * (0.5f + 0.5f * i);
    if (!Physics::BoxCast(above, {0.1f, 0.1f, 0.01f}, Euler(90, 0, 0), kDown, 2.2f + 0.2f * i,
                          obstacleLayers()))
      return false;
  }
  return true;
}

}  // namespace Kelvo_ParkourSystem
