/*
 * Launches the character towards a ledge or a landing, either on a direct request or as the next
 * leg of a swing. Both routes search with the same speed and height, try a ledge in reach first
 * and fall back on the landing. For a swing, key presses are collected in the arrival until it may
 * swing.
 */
#include "engine/render/camera.h"
#include "game/core/systems/animator_parameters.h"
#include "game/parkour/climb_controller.h"
#include "game/parkour/parkour_controller.h"

namespace Kelvo_ParkourSystem {
namespace {

constexpr float kBackJumpSpeed = 4.5f;
constexpr float kBackJumpHeight = 1;

}  // namespace

// With a landing at y 4, a body at y 3 takes a ledge at 4.5. A ledge at 3.8 loses to the landing,
// and one at 5 is out of reach, since 5 - 3 is not under 2.
bool ParkourController::HasLedgeInReachOfHang(const JumpData& found) const {
  const float height = found.climbHitData.point.y;
  return found.isClimbable && (!found.jumpPointFound || height > found.rootPosition.y) &&
         height - position().y < 2;
}

void ParkourController::HandlePredictiveBackJump(Vec3 checkDir) {
  const JumpData found =
      environmentScanner->FindPointToJump(checkDir, kBackJumpSpeed, kBackJumpHeight, false);
  const bool toLedge = HasLedgeInReachOfHang(found);
  if (!toLedge && !found.jumpPointFound) return;
  animator->SetFloat(AnimatorParameters::BackJumpDir, 0);
  animator->SetBool(AnimatorParameters::BackJumpMode, false);
  if (toLedge && ClimbTo(found.climbHitData, false, checkDir)) return;
  if (found.jumpPointFound) StartRoutine(DoPredictiveBackJump(found, nullptr, 0, false));
}

// A swing is asked for before it is ripe: the jump key sends it along the view, the other where the player
// steers.
bool ParkourController::ChainSwing(Arrival& arrival) {
  if (!arrival.canSwing) {
    const bool free = climbController->hangType() == HangType::freeHang;
    // Presses add up over the calls, so one released before the swing is ripe still counts.
    arrival.DoCombo |= free && inputManager->JumpFromHang;
    arrival.DoQuickCombo |= free && inputManager->Jump;
    return false;
  }
  const Vec3 view =
      environmentScanner->alwaysUsePlayerForward ? forward() : Flat(position() - Camera::Main()->position());
  const float viewAngle = Angle(forward(), view);
  // A view to the side is refused, but the request stays set for a later call.
  if (viewAngle >= 60 && viewAngle <= 130) return false;
  if (!arrival.DoQuickCombo && !(arrival.DoCombo && !IsZero(player->MoveDir()))) return false;

  const Vec3 direction = arrival.DoQuickCombo ? view : Normalized(player->MoveDir());
  const JumpData found =
      environmentScanner->FindPointToJump(direction, kBackJumpSpeed, kBackJumpHeight, false);
  if (HasLedgeInReachOfHang(found) && ClimbTo(found.climbHitData, true, std::nullopt)) return true;
  if (found.jumpPointFound) StartRoutine(DoPredictiveBackJump(found, nullptr, 0, true));
  return found.jumpPointFound;
}

}  // namespace Kelvo_ParkourSystem
