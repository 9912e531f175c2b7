#pragma once

#include "game/core/input/locomotion_input_manager.h"
#include "game/core/locomotion/ledge_guard.h"
#include "game/core/systems/player_controller.h"
#include "game/parkour/moves/parkour_moves.h"
#include "game/parkour/parkour_input_manager.h"

namespace Kelvo_ParkourSystem {

class ClimbController;

// The player's parkour system. While the jump key is held on the ground it tries an obstacle move, then a
// jump to a ledge or a landing, then a wall run.
class ParkourController : public SystemBase, public ParkourMoves {
 public:
  SystemState State() const override { return SystemState::Parkour; }
  float Priority() const override { return 10; }
  void OnEnable() override;
  void HandleFixedUpdate() override;
  bool TakesOverMidRun() override;

  // Ends any jump, move or hang at once and leaves the character standing. For a respawn.
  void CancelMoves();

  void HandleParkourAction(const ObstacleHitData& hitData);
  Routine DoParkourAction(ParkourActionPtr action);
  void HandlePredictiveJumpAndClimb(
      std::optional<Vec3> direction = {});  // By default where the player steers.
  void HandlePredictiveBackJump(Vec3 checkDir);
  Routine DoCustomPredictiveJump(std::shared_ptr<PredictiveAction> predictiveAction, JumpData jumpPoint,
                                 std::string animName = {}, float crossFadeTime = 0.2f);
  Routine HandleWallRun(ObstacleHitData hitData);
  void JumpGroundCheck(Vec3 deltaPosition);
  void ResetPositionY();

  // For a scene to bind; the system itself calls none of them.
  void HandleParkourEvents();
  void HandleBalanceWalk();
  Movement LedgeMovement(Vec3 currMoveDir, Vec3 currVelocity);  // A ledge guard that arms the drop step.

  Component& owner() override { return *this; }
  ClimbMoves& climbing() override;
  float gravity() const override { return player->Gravity(); }
  LayerMask obstacleLayers() const override { return environmentScanner->ObstacleLayer; }
  void TakeBody(Mover mover) override { player->OnStartSystem(*SystemOf(mover)); }
  void ReleaseBody(Mover mover) override { player->OnEndSystem(*SystemOf(mover)); }
  bool mustWaitToStart() const override { return playerController->WaitToStartSystem; }
  void ReportLanding(float shake, float seconds) override { playerController->OnLand(shake, seconds); }

  bool enablePredictiveJump = true;
  float MaxJumpHeight = 1.2f;
  float MaxJumpDistance = 7;                    // Given to the jump search as its forward speed.
  float minDistanceFromLedgeForJumping = 0.5f;  // A jump across a gap starts no farther from the edge.
  float footColliderRadius = 0.1f;              // Of the landing probe.
  Vec3 footColliderOffset;
  bool EnableWallRun = false;
  bool customPredictiveAction = false;
  std::vector<std::shared_ptr<PredictiveAction>> predictiveActions;
  bool enableBalanceWalk = false;

  bool isOnLedge = false;  // Arms the drop step. Unfed in play, as locomotion drops by itself.
  bool matchFootToTarget = false;
  float footMatchWeight = 0;
  Vec3 prevPos;

  // For display; no decision reads these.
  std::optional<JumpData> _jumpPoint;  // Of the last predictive jump.
  Ref<SceneObject> jumpTarget;
  bool ledgeFound = false;
  Hit lastRightHit, lastLeftHit;

 private:
  bool usesRootMotion() const override { return player->UseRootMotion; }
  void SetRootMotion(bool used) override { player->UseRootMotion = used; }
  void EndRootMotion() override { ResetRootMotion(); }
  bool holdsBody(Mover mover) const override { return SystemOf(mover)->IsInFocus; }
  bool mayTurnInFlight() const override { return !playerController->PreventRotation; }
  bool ActionTurnsAt(const MoveOptions& move, float fraction) const override;
  bool ActionEndsEarly(float seconds) const override { return animator->inTransition() && seconds > 0.5f; }
  void OnFlightPrepared() override { matchFootToTarget = false; }
  void OnJumpPrepared(const JumpData& jumpPoint) override;
  void SetInAir(bool inAir) override;
  bool HasLanded(const JumpData& jumpPoint, const Flight& flight, Vec3 moved) override;
  void OnTouchDown(const JumpData& jumpPoint, const Flight& flight) override;
  bool MirrorsJumpToLedge() const override;
  bool startsClimbAtOnce() const override { return false; }
  bool ChainSwing(Arrival& arrival) override;
  void OnPushedOff() override { ReleaseBody(Mover::Climbing); }

  Ref<SystemBase> SystemOf(Mover mover) const;
  void TryMoves();
  bool TryDropStep();
  bool HasRoomToRise(float ahead) const;
  Vec3 BonePosition(engine::Bone bone) const { return animator->bone(bone)->position(); }
  bool PrefersLedge(const JumpData& found) const;
  float ShortOfTakeOff(const JumpData& found) const;
  bool HasLedgeInReachOfHang(const JumpData& found) const;
  bool ClimbTo(const Hit& ledge, bool combo, std::optional<Vec3> direction);
  SceneObject& LeadingFoot() const { return *animator->bone(mirrorJump ? Bone::LeftFoot : Bone::RightFoot); }

  Ref<ParkourInputManager> inputManager;
  Ref<LocomotionInputManager> locomotionInputManager;
  Ref<EnvironmentScanner> environmentScanner;
  Ref<PlayerController> playerController;
  Ref<ICharacter> player;
  Ref<ClimbController> climbController;
  bool prevControlVal = false;
};

}  // namespace Kelvo_ParkourSystem
