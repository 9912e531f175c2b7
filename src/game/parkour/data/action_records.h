#pragma once

#include <memory>
#include <string>

#include "engine/animation/clip.h"
#include "game/core/scanner/scan_results.h"
#include "game/parkour/data/core_names.h"

namespace Kelvo_ParkourSystem {

enum class VaultType { Any, VaultOver, VaultOn };

// One authored move. A record is shared by all who use it: each test writes its outputs, so start the move
// straight after the test that accepted it.
struct ActionRecord {
  std::string animName;
  float minHeight = 0, maxHeight = 0;  // Of the top above the root; both inclusive.
  bool rotateToObstacle = false;
  VaultType vaultType = VaultType::Any;
  std::string obstacleTag;  // Empty for any.
  float postActionDelay = 0;
  bool enableTargetMatching = true;
  AvatarTarget matchBodyPart = AvatarTarget::Root;
  float matchStartTime = 0, matchTargetTime = 0;  // Fractions of the state.
  Vec3 matchPosWeight = kUp;
  ClipPtr clip;
  float minimumObstacleHorizontalDistance = 0;  // Despite its name an upper bound, when above 0.
  float movementThreshold = 0;                  // The move amount from which the player prefers this move.

  Quat TargetRotation;
  Vec3 MatchPos;
  bool Mirror = false;

 protected:
  // Writes the outputs when the target's height suits.
  bool AimAt(Vec3 target, const SceneObject& player);
};

struct ParkourAction : ActionRecord {
  virtual ~ParkourAction() = default;
  virtual bool CheckIfPossible(const ObstacleHitData& hitData, const SceneObject& player);

 private:
  bool SuitsDepthClass(const ObstacleHitData& hitData) const;
};

struct PredictiveAction : ActionRecord {
  virtual ~PredictiveAction() = default;
  virtual bool CheckIfPossible(const JumpData& hitData, const SceneObject& player);
};

using ParkourActionPtr = std::shared_ptr<ParkourAction>;

}  // namespace Kelvo_ParkourSystem
