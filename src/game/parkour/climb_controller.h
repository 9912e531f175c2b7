#pragma once

#include "game/core/input/locomotion_input_manager.h"
#include "game/core/scanner/environment_scanner.h"
#include "game/core/systems/player_controller.h"
#include "game/parkour/moves/climb_moves.h"
#include "game/parkour/parkour_input_manager.h"

namespace Kelvo_ParkourSystem {

class ParkourController;

// The player's climbing system: chooses the next move while hanging, catches ledges in a fall, and climbs
// down over an edge.
class ClimbController : public SystemBase, public ClimbMoves {
 public:
  SystemState State() const override { return SystemState::Climbing; }
  void OnEnable() override;
  void HandleFixedUpdate() override;
  void HandleClimbUpdate();

  void DropFromPoint();
  void ForgetHolds();  // Its part of ParkourController::CancelMoves.

  // These two are true when the ledge had a point to go to.
  bool ClimbToLedge(const SceneObject& currentLedge, Vec3 point, bool combo = false,
                    std::optional<Vec3> checkDirection = {});
  bool DropToLedge(const SceneObject& currentLedge, Vec3 point, bool checkAngle = true,
                   bool obstacleCheck = true, std::optional<Vec3> checkDirection = {});

  // Within 2 m of the hit. `checkAngle` wants a point that faces against the direction of travel.
  Ref<ClimbPoint> GetNearestPoint(const SceneObject& ledge, Vec3 hitPoint, bool checkAngle = true,
                                  std::optional<Vec3> checkDirection = {}, bool obstacleCheck = true);
  Ref<ClimbPoint> closestPoint(Vec2 input);  // The next one from the hang; x is to the side and y up.
  // The same on ledges that have no points. Every call moves and returns the same stand-in.
  Ref<ClimbPoint> ClosestVirPoint(Vec2 input);
  bool CheckSpaceForClimb(Ref<ClimbPoint> point);  // Room for the body, and no owner.
  bool RayCastCheck(const ClimbPoint& prevPoint, const ClimbPoint& currPoint) const;  // True when blocked.

  bool pressInputToClimb = false;  // Allows the braced jump up the wall.
  bool isFalling = false;          // A ledge may be caught.
  float isFallingThreshold = 0.2f;
  float isFallingTimer = 0;
  Ref<SceneObject> currentLedge;
  Vec3 direction;  // The last input while hanging.

  // Spare: the hang IK neither reads nor writes these.
  IKweights head;
  Vec3 hipIk, currenthipIk, rightHandIK, leftHandIK;

 private:
  Component& owner() override { return *this; }
  ParkourMoves& parkour() override;
  void OnMounted() override;
  bool mayStartMove() override;
  float HandSpacingAt(const ClimbPoint& point) const override;
  Hit CastForFoothold(Vec3 origin, Vec3 way) override;
  LayerMask ledgeLayers() const override { return envScanner->LedgeLayer; }

  void Hang();
  void AimBackJump(Vec3 look);
  bool TryBackJump(Vec2 input, Vec3 look);
  bool CanMount() const;
  void MoveToNextPoint(Vec2 input);
  void LeaveHang(std::string anim);

  void WatchFromFoot();
  void TryCatch();
  void TryDropToLedge();

  Vec3 DirectionOnWall(Vec2 input) const { return Normalized(right() * input.x + up() * input.y); }
  std::vector<Ref<Collider>> LedgesNear(Vec3 center, float radius) const;

  Ref<ParkourInputManager> inputManager;
  Ref<LocomotionInputManager> locomotionInputManager;
  Ref<EnvironmentScanner> envScanner;
  Ref<ICharacter> player;
  Ref<ParkourController> parkourController;
  Ref<PlayerController> playerController;
  Transient<Ref<ClimbPoint>> standIn;
};

}  // namespace Kelvo_ParkourSystem
