#include "game/parkour_ai/parkour_ai.h"

#include "game/core/feet/sole_guard.h"
#include "game/core/locomotion/beam_probe.h"
#include "game/core/scanner/environment_scanner.h"
#include "game/core/systems/animator_parameters.h"
#include "game/core/util/list_extension.h"
#include "game/parkour_ai/climb_ai.h"

namespace Kelvo_ParkourAI {

void ParkourAI::OnEnable() {
  player = Get<IParkourAICharacter>();
  climbController = Get<ClimbAI>();
  animator = player->Animator();
  animator->SetFloat(AnimatorParameters::fallAmount, 1);
}

ClimbMoves& ParkourAI::climbing() { return *climbController; }

void ParkourAI::OnAnimatorMove(Animator& moved) {
  if (player->UseRootMotion) ApplyRootMotion(moved, object());
}

// A runner's clips alone place its feet and hands, but not into the ground, nor into a wall that the body
// turns against, as it does where it lets go at the wall's foot; in a hang the climbing's IK places them,
// though not the stride that a grab from the ground fades in from.
void ParkourAI::OnAnimatorIk(Animator& posed) {
  if (IsHanging && !StandsOnGround(object(), ObstacleLayer)) return;
  if (!IsHanging) {
    for (const Limb foot : {Limb::LeftFoot, Limb::RightFoot})
      PlaceFoot(posed, foot, {}, kZero, ObstacleLayer);
    for (const Limb hand : {Limb::LeftHand, Limb::RightHand}) KeepHandOutOfGround(posed, hand, ObstacleLayer);
  }
  const bool running = !ControlledByParkour() && !inPredictiveJump;
  for (const Limb limb : kLimbs) KeepLimbOutOfWalls(posed, limb, ObstacleLayer, running);
}

ParkourActionPtr ParkourAI::GetParkourAction(const ObstacleHitData& hitData) {
  return ListExtension::GetRandom(PossibleActions(hitData));
}

bool ParkourAI::HandleParkourAction(const ObstacleHitData& hitData) {
  const ParkourActionPtr action = GetParkourAction(hitData);
  if (action) StartRoutine(DoParkourAction(action));
  return action != nullptr;
}

Routine ParkourAI::DoParkourAction(ParkourActionPtr action) {
  MoveOptions move = MoveFor(*action);
  if (move.matchParams) move.matchParams->posWeight += kForward;  // A link does not start at a set distance.
  player->OnStartParkourAction();
  co_await DoAction(move);
  player->OnEndParkourAction();
}

float ParkourAI::getJumpHeight(float displacementY, Vec3 displacementXZ) {
  return EnvironmentScanner::getJumpHeight(displacementY, displacementXZ);
}

bool ParkourAI::HasLanded(const JumpData&, const Flight& flight, Vec3) {
  return flight.timer > 0.1f && flight.timer >= flight.launch.time;
}

void ParkourAI::OnTouchDown(const JumpData& jumpPoint, const Flight&) {
  object().SetPosition(WithY(position(), jumpPoint.rootPosition.y));
}

bool ParkourAI::ChainSwing(Arrival& arrival) {
  if (!arrival.nextJumpPoint || !arrival.canSwing || climbController->hangType() != HangType::freeHang)
    return false;
  StartRoutine(DoPredictiveBackJump(JumpTo(*arrival.nextJumpPoint), nullptr, 0, true));
  climbController->SetCurrentPoint(nullptr);  // Kept, it would be "current" still at the next crossing.
  return true;
}

void ParkourAI::HandleBalanceOnNarrowBeam() {
  const BeamFooting footing = ProbeBeam(object(), ObstacleLayer);
  PoseForBeam(*animator, footing.narrow, [&] { return footing.runsAlong; });
}

}  // namespace Kelvo_ParkourAI
