#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/animation/listeners.h"
#include "engine/physics/queries.h"
#include "game/core/systems/target_match_params.h"
#include "game/parkour/data/climb_point.h"
#include "game/parkour/moves/animator_helper.h"

namespace Kelvo_ParkourSystem {

class ParkourMoves;

enum class HangType { bracedHang, freeHang };

// One animator state played as a climbing move, under root motion.
struct ClimbOptions {
  std::string anim;
  bool rotate = false;
  Quat targetRot;
  std::optional<TargetMatchParams> matchParams;  // Its window and place are found by sampling the state.
  bool mirror = false;
  std::function<void()> onComplete;
  int climbTransition = 0;  // 1 from braced to free on the way, -1 from free to braced.
  bool ikAssist = false;    // The limbs are led from the old holds to the new.
  // From hold to hold along the wall: the body turns only as fast as the match carries the hand, so that
  // round a corner it faces the new wall once it has come round, not while it is still in front of the
  // corner.
  bool turnsWithHand = false;
  // It carries the body between the hang and the top, so the clip places the hands: pinned to their grips,
  // hands on the top or on their way over the edge would be drawn straight back through the lip.
  bool overTheEdge = false;
  // The share of the state by which the body has stepped, along the ground, to where the match needs it.
  // Spread over the whole window, the match would still be carrying it there when the limbs go over the edge.
  float stepsInBy = 0;
  // It leaves a braced hang. The feet start from the holds that the hang IK gave them, on the face of a lip
  // lower down the wall as much as on the wall, and are let go only as the clip carries them off.
  bool leavesFootholds = false;
};

// The climbing moves and the hang IK that the player and the runners share. A component inherits it beside
// one that inherits ParkourMoves, which keeps the flags for both.
class ClimbMoves : public IkHandler {
 public:
  struct WallInfo {
    bool isWall = false;  // It carries both feet.
    Hit rightFootInfo, leftFootInfo;
  };

  // Where one limb belongs at the point it leaves and at the point it takes. Places are in the world.
  struct IKweights {
    float weight = 0;
    Vec3 currentIkVecPoint, previousIkVecPoint;   // Set against the wall, or spaced along the ledge.
    Vec3 currentVecPoint, previousVecPoint;       // As animated.
    Vec3 boneTransform;                           // The bone at the last IK pass, before IK.
    Vec3 startBodyPartOffset, endBodyPartOffset;  // From the middle of the hands, in a point's frame.
    Vec3 IKPoint;                                 // The goal during an assisted move.
    float lerpValue = 0;

    // Spare: the hang IK neither reads nor writes these.
    float current = 0, target = 0;
    Ref<ClimbPoint> currentPoint, previousPoint;
    bool currentVecPointOn = false, previousVecPointOn = false;
    Vec3 bodyPartOffset;
  };

  Ref<ClimbPoint> currentPoint() const { return currentPoint_; }
  void SetCurrentPoint(Ref<ClimbPoint> point);  // Moves the owner flag.
  HangType hangType() const;
  std::optional<WallInfo> CheckWall(Ref<ClimbPoint> point);  // Empty only without a point.
  static float GetDistPointToLine(Vec3 origin, Vec3 direction, Vec3 point);

  // These two are false only without a point.
  bool ClimbToPoint(Ref<ClimbPoint> newPoint, bool combo = false, std::optional<Vec3> nextJumpPoint = {});
  bool DropToPoint(Ref<ClimbPoint> newPoint);
  void MountPoint();
  void DoShimmyAction(Ref<ClimbPoint> newPoint);
  void DoClimbJumpAction(Ref<ClimbPoint> newPoint, float angleDiff);
  Routine ClimbWhenFalling();  // Catches the current point.
  // A braced push-off lifts the hands off their grips: pinned there, they would be drawn back into the lip
  // as the clip opens them.
  void LeaveHandsToClip(std::string state) { handsToClip_ = std::move(state); }

  // Matches `matchHand` to its grip on the point, from when `matchStart` begins to move.
  Routine JumpToLedge(Ref<ClimbPoint> ledge, ClimbOptions move, AvatarTarget matchHand,
                      AvatarTarget matchStart);
  Routine DoClimbingAction(ClimbOptions move);
  Vec3 GetHandPos(const SceneObject& ledge, AvatarTarget hand);
  void autoMatcher(TargetMatchParams& matchParams, float time);  // Matches by moving the body itself.

  // Record the limbs' places from the state that `helper` is sampling.
  void initializeBodyParts(const AnimatorHelper& helper, TargetMatchParams* matchParams = nullptr);
  void initializeStartBodyParts(const AnimatorHelper& helper);
  void initializeEndBodyParts(const AnimatorHelper& helper, TargetMatchParams* matchParams = nullptr);
  Vec3 getFootIK(Vec3 rayStartPos, Vec3 rayDir);  // Zero when there is no wall.
  void DoShimmy(float normalTime, bool mirror);
  void OnAnimatorIk(Animator& animator) override;
  IKweights& RecordOf(Limb limb);
  Vec3 PositionOf(Limb limb);  // Before IK.

  bool enableClimbing = true;
  // Offsets are in a climb point's frame.
  Vec3 handOffsets{0, -0.08f, 0.05f};
  Vec3 wallRayOffset{-0.15f, -0.9f, 0.14f};
  Vec3 obstacleRayOffset{0, -0.3f, 0.2f};
  float footPlacementOffset = 0.15f;
  float footIkRayLength = 0.5f;
  float hipRayLength = 0.3f;
  float handSpacing = 0;  // Added outward to each hand.

  Ref<ClimbPoint> previousPoint;
  bool ikEnabled = false;          // An assisted move is leading the limbs.
  bool catchingFromAbove = false;  // A catch whose hand came over the top: it goes round the edge.
  Vec3 lookAtPosition;
  float lookAtWeight = 0;  // 0..1, before the share of the turn that a hold or a let-go gives it.
  IKweights rightHand, leftHand, rightFoot, leftFoot;
  AnimatorHelper animatorHelper;
  Ref<Animator> animator;

 protected:
  // The way that a body takes between two points; round a corner it bends near the corner.
  struct Passage {
    Vec3 from, bend, to;
  };

  ~ClimbMoves() = default;

  Passage PassageBetween(const ClimbPoint& prevPoint, const ClimbPoint& currPoint) const;
  bool IsBraced(Ref<ClimbPoint> point) { return CheckWall(point).value().isWall; }

  virtual Component& owner() = 0;  // Runs the routines; its object is the body.
  virtual ParkourMoves& parkour() = 0;
  virtual void OnMounted() = 0;  // After the body has been given back on top of the ledge.
  virtual bool mayStartMove() { return true; }
  virtual float HandSpacingAt(const ClimbPoint&) const { return handSpacing; }
  virtual Hit CastForFoothold(Vec3 origin, Vec3 direction);  // A plain ray.
  virtual LayerMask ledgeLayers() const = 0;

 private:
  struct Placement {
    Vec3 offset, animated, goal;
  };
  // Of a hand's way between grips, the share to lift off, and again to settle.
  static constexpr float kLiftShare = 0.25f;
  static constexpr float kHandLift = 0.06f;  // Metres up off a grip, at the farthest.
  static constexpr float kHandOut = 0.1f;    // Metres out from the wall, at the farthest.
  // Metres above the top, from the wrist, at which a hand's fingers clear it.
  static constexpr float kFingersClear = 0.1f;

  SceneObject& body() { return owner().object(); }
  void MoveOnTo(Ref<ClimbPoint> point);
  void SetHang(bool braced);
  void GrabFromGround();
  void StartMoveAlongWall(Vec2 blend, bool ikAssist, bool mirror);
  void PrepareMatch(ClimbOptions& move);
  void BlendHangType(const ClimbOptions& move, float fraction);
  void StepIn(const ClimbOptions& move, float fraction);
  void TurnToHold(const ClimbOptions& move, float fraction, float played);

  Placement Place(const AnimatorHelper& helper, Limb limb, float time, const ClimbPoint& point);
  void LookAtHold();
  void LeadLimbs();
  Vec3 HandInTransit(const IKweights& hand) const;
  bool OverTheTop(Vec3 hand, Vec3 grip) const;
  Vec3 OverTheEdgeTo(Vec3 hand, Vec3 grip, bool fading) const;
  Vec3 NoNearerThanTheHang(Vec3 hand, Vec3 goal, Vec3 hung);
  bool UnderTheTop(Vec3 hand, Vec3 grip) const;
  Vec3 UpOutOfTheLip(Vec3 hand, Vec3 grip) const;
  Vec3 OutFromWall(float along) const;
  Vec3 WithinReach(Limb hand, Vec3 goal);
  void setIK(Limb limb);
  void KeepFootOutOfLips(Limb foot, Vec3 goal, float weight);
  void LeaveFootholds();
  void KeepFeetOutOfTheWall();

  Ref<ClimbPoint> currentPoint_;
  std::string handsToClip_;       // While this state plays its clip places the hands: over the edge, or off.
  std::string leavingFootholds_;  // The state of the last move, while it takes the feet off the wall.
  bool changingHang_ = false;     // A move runs that goes between a braced and a free hang.
};

}  // namespace Kelvo_ParkourSystem
