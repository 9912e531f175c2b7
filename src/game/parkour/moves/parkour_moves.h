#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "game/core/scanner/scan_results.h"
#include "game/core/systems/target_match_params.h"
#include "game/parkour/data/action_records.h"
#include "game/parkour/data/climb_point.h"

namespace Kelvo_ParkourSystem {

class ClimbMoves;

// Which of a character's two systems holds the body during a move.
enum class Mover { Parkour, Climbing };

// One animator state played as a move, under root motion.
struct MoveOptions {
  std::string anim;
  bool rotate = false;
  Quat targetRot;
  std::optional<TargetMatchParams> matchParams;
  float postDelay = 0;
  bool mirror = false;
  std::function<void()> onComplete;
  float crossFadeTime = 0.2f;  // A fraction of the state.
};

struct Launch {
  Vec3 velocity;
  float time = 0;
};

// A ballistic flight of the root, stepped once a frame.
struct Flight {
  Vec3 start;
  Quat facing;
  Launch launch;
  float timer = 0;
  bool falling = false;
};

// The stretch of a predictive climb after the hands have closed, during which a swing may be chained.
struct Arrival {
  std::optional<Vec3> nextJumpPoint;
  float comboTime = 0;
  bool canSwing = false;  // On a swingable ledge, and far enough into the swing.
  bool DoCombo = false, DoQuickCombo = false;
};

// The obstacle moves, jumps and flights that the player and the runners share. A component inherits it and
// answers the hooks, whose defaults suit a body with no input, camera or system manager.
class ParkourMoves {
 public:
  bool ControlledByParkour() const { return InAction || IsHanging || IsJumping; }

  Routine DoAction(MoveOptions move);
  // With an empty name it turns to the point and plays the running jump. The fade is in seconds.
  Routine DoPredictiveJump(JumpData jumpPoint, std::string animName = {}, float crossFadeTime = 0.2f);
  // `climbTransition` is 1 for a free hang and 0 for a braced one.
  Routine DoPredictiveClimb(Ref<ClimbPoint> point, int climbTransition, std::string animName = {},
                            float crossFadeTime = 0.2f, std::optional<Vec3> nextJumpPoint = {});
  Routine DoPredictiveBackJump(std::optional<JumpData> jumpPoint, Ref<ClimbPoint> climbPoint,
                               int climbTransition, bool combo);

  Launch CalculateJumpVelocity(Vec3 startPos, Vec3 targetPos) const;
  // Does nothing during another match or a transition.
  void MatchTarget(Vec3 matchPos, Quat rotation, AvatarTarget target, const MatchWeights& weightMask,
                   float startTime, float endTime);
  void MatchTarget(const TargetMatchParams& match);
  void TurnTowards(Quat facing, float speedFactor = 1);  // One frame's worth at RotationSpeed.
  void PullHandTo(Vec3 hand, Vec3 place, float speed);   // One frame's worth, by moving the body.

  void EnableRootMotion() { SwitchRootMotion(true); }
  void DisableRootMotion() { SwitchRootMotion(false); }
  void ResetRootMotion() { SetRootMotion(prevRootMotionVal); }

  virtual Component& owner() = 0;  // Runs the routines; its object is the body.
  virtual ClimbMoves& climbing() = 0;
  virtual float gravity() const = 0;
  virtual LayerMask obstacleLayers() const = 0;
  virtual void TakeBody(Mover mover) = 0;
  virtual void ReleaseBody(Mover mover) = 0;
  virtual bool mustWaitToStart() const = 0;
  virtual void ReportLanding(float /*shake*/, float /*seconds*/) {}
  Wait UntilFreeToStart() const;

  std::vector<ParkourActionPtr> parkourActions;  // In order of priority.
  float RotationSpeed = 500;                     // Degrees a second.
  bool InAction = false;
  bool IsHanging = false;
  bool IsJumping = false;
  bool mirrorJump = false;
  bool inPredictiveJump = false;
  bool inAirOfPredictiveJump = false;
  bool isGrounded = false;  // The landing probe's answer during a jump.
  float ySpeed = 0;
  Vec3 matchPosGlobal;  // The last place aimed at, for display.
  bool prevRootMotionVal = false;
  Ref<Animator> animator;

 protected:
  ~ParkourMoves() = default;

  // The records that suit the obstacle, in list order; none while a move runs.
  std::vector<ParkourActionPtr> PossibleActions(const ObstacleHitData& hitData);
  static MoveOptions MoveFor(const ParkourAction& action);

  virtual bool usesRootMotion() const = 0;
  virtual void SetRootMotion(bool used) = 0;
  virtual void EndRootMotion() { DisableRootMotion(); }  // After an action or a jump.
  virtual bool holdsBody(Mover) const { return true; }   // A flight ends once this is false.
  virtual bool mayTurnInFlight() const { return true; }

  virtual bool ActionTurnsAt(const MoveOptions&, float /*fraction*/) const { return true; }
  virtual bool ActionEndsEarly(float /*seconds*/) const { return false; }

  virtual void OnFlightPrepared() {}
  virtual void OnJumpPrepared(const JumpData&) {}  // After that, for a flight to the ground.
  virtual void SetInAir(bool) {}
  virtual bool HasLanded(const JumpData& jumpPoint, const Flight& flight, Vec3 moved) = 0;
  virtual void OnTouchDown(const JumpData& jumpPoint, const Flight& flight) = 0;

  virtual bool MirrorsJumpToLedge() const { return !mirrorJump; }
  virtual bool startsClimbAtOnce() const { return true; }  // Else a frame after its cross-fade.
  virtual bool ChainSwing(Arrival& arrival) = 0;           // True when it has started the next move.
  virtual void OnPushedOff() {}                            // Just before a back jump's flight takes the body.

 private:
  struct Catch;
  struct PushOff;

  SceneObject& body() { return owner().object(); }
  static float ShakeForFall(float height) { return Clamp(height * 0.003f, 0, 0.05f); }
  void SwitchRootMotion(bool used);

  Routine PrepareFlight(Mover mover);
  std::string RunningJumpState(bool mirrored);
  Flight TakeOff(Vec3 target, Quat facing);
  Vec3 Fly(const Flight& flight, float seconds);
  Routine TurnForJump(Quat facing);
  Routine Land(JumpData jumpPoint, Flight flight);
  bool HasRoomToRoll();
  void EndFlight();

  Catch PlanCatch(const ClimbPoint& point, int climbTransition);
  Routine TurnForClimb(Quat facing);
  void Approach(Flight& flight, Catch& hold);
  void SettleOnGrip(const Flight& flight, Catch& hold, Arrival& arrival);

  bool RefusesBackJump(float turn, Ref<ClimbPoint> climbPoint);
  PushOff StartPushOff(float turn, bool combo);
  Routine HoldOn(float seconds, std::optional<Limb> anchor);
  float StillUntil(std::initializer_list<AvatarTarget> hands);
  void LetGoAsTheFlightStarts();
};

}  // namespace Kelvo_ParkourSystem
