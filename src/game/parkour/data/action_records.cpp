/*
 * Tests authored moves against a scanned obstacle or a predicted jump, and leaves the rotation and
 * match position in the record for the move to use. Both kinds share the height test in AimAt.
 */
#include "game/parkour/data/action_records.h"

namespace Kelvo_ParkourSystem {

bool ActionRecord::AimAt(Vec3 target, const SceneObject& player) {
  const Vec3 way = target - player.position();
  if (way.y < minHeight || way.y > maxHeight) return false;
  if (rotateToObstacle) TargetRotation = LookRotation(Flat(way));
  if (enableTargetMatching) MatchPos = target;
  return true;
}

bool ParkourAction::SuitsDepthClass(const ObstacleHitData& hitData) const {
  // With a depth limit, a VaultOver passes here and is judged by its depth later; without one it
  // suits only where `hasSpaceToVault` is false.
  if (vaultType == VaultType::VaultOver)
    return minimumObstacleHorizontalDistance != 0 || !hitData.hasSpaceToVault;
  return vaultType == VaultType::Any || hitData.hasSpaceToVault;
}

bool ParkourAction::CheckIfPossible(const ObstacleHitData& hitData, const SceneObject& player) {
  const Ref<SceneObject> obstacle = hitData.forwardHit.object;
  const bool tagged = obstacleTag.empty() || (obstacle && obstacle->tag == obstacleTag);
  if (!SuitsDepthClass(hitData) || !tagged || !AimAt(hitData.heightHit.point, player)) return false;
  if (minimumObstacleHorizontalDistance <= 0) return true;

  const float depth = Distance(hitData.ledgeHit.point, hitData.heightHit.point);
  // AimAt has already written its outputs by now, so they count only when the whole test returns
  // true.
  if (!hitData.ledgeHitFound || depth > minimumObstacleHorizontalDistance) return false;
  // Moves the match position from the height hit to the ledge hit; the rotation still aims at the
  // former.
  if (enableTargetMatching) MatchPos = hitData.ledgeHit.point;
  return true;
}

bool PredictiveAction::CheckIfPossible(const JumpData& hitData, const SceneObject& player) {
  if (!AimAt(hitData.rootPosition, player)) return false;
  return minimumObstacleHorizontalDistance <= 0 ||
         Distance(player.position(), hitData.rootPosition) <= minimumObstacleHorizontalDistance;
}

}  // namespace Kelvo_ParkourSystem
