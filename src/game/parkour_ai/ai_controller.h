#pragma once

#include "engine/navigation/navigation.h"
#include "game/core/systems/animator_parameters.h"
#include "game/parkour_ai/climb_ai.h"
#include "game/parkour_ai/navigation_data.h"

namespace Kelvo_ParkourAI {

enum class FollowType {
  FollowPlayer,
  FollowTarget,
  FollowWayPoints,
  RandomWanderer,
  RunFromPlayer,
  Stop,
  None
};

// A runner's brain: says where the agent goes, and how each link on the way is crossed.
class AIController : public Component {
 public:
  // One way over a climb link, from the runner's side.
  struct Crossing {
    Vec3 linkStartPoint, linkEndPoint;
    Ref<ClimbPoint> startPoint, endPoint;
  };

  void OnEnable() override;
  void OnPhysicsStep() override;

  void HandleUpdate();
  void HandleWayPoints(SceneObject& wayPoints);
  Routine WaitAtFinalPointAndRestart(Ref<SceneObject> wayPoints);
  void HandleRandomPoints();
  void HandleRunFromPlayer();
  static std::optional<Vec3> RandomNavSphere(Vec3 origin, float dist, AreaMask layermask);

  void HandleJumpLink(Vec3 startPoint, Vec3 endPoint);
  bool HandleParkour(Vec3 startPoint, Vec3 endPoint);  // True when a vault has started, or must wait.
  void HandleJump(Vec3 jumpPoint);
  Vec3 GetPointClosestToTarget(Vec3 offMeshStartPos, Vec3 offMeshEndPos) const;
  Vec3 GetFurthestJumpablePoint(Vec3 jumpPoint) const;
  float getMaxJumpDistance(float h) const;  // `h` is the fall from the top of the jump.
  static Vec3 GetClosestPointOnFiniteLine(Vec3 point, Vec3 line_start, Vec3 line_end);
  // Keeps the body: `complete` gives it back, or starts what does.
  Routine LerpToPos(Vec3 pos, std::function<void()> complete = {});
  Routine HandleFalling(std::string animName, Vec3 landPos, std::function<void()> onComplete = {});

  Routine HandleClimbing(Ref<CustomNavmeshLink> link);
  Routine HandleClimbingToPlayer(Crossing crossing);
  Routine HandleClimbingToTarget(Crossing crossing, Vec3 targetPosition);
  // Whether the way to `dest` leads through `end`.
  static bool CheckPath(Vec3 start, Vec3 end, Vec3 dest);
  bool CheckPathWithAgent(Vec3 end, Vec3 dest) const;
  void DoClimbAction(Ref<ClimbPoint> currentPoint, Ref<ClimbPoint> newPoint,
                     std::optional<Vec3> nextJumpPoint = {});
  void ClimbFalling(Vec3 landPoint);
  void OnStartClimbAction();
  void OnEndClimbAction();  // Gives the body back to the agent.

  bool useMultiDirectionalAnimation = false;
  float animationRunSpeed = 4.5f;  // The speed at which the animator's blend values are 1.
  FollowType followType = FollowType::FollowPlayer;
  Ref<SceneObject> player;
  Ref<SceneObject> target;
  Ref<WayPointsNetwork> followWayPoints;
  bool followThroughClimbPoints = true;  // Follows a hanging player along the ledges.
  bool enableSpaceChecking = true;       // Waits while somebody stands where a move would go.
  bool dynamicPredictiveJump = true;     // Aims jumps at the player.
  bool isFalling = false;
  int currentWayPoint = -1;
  bool isWaitingAtEnd = false;

 private:
  using Params = Kelvo_ThirdPerson::AnimatorParameters;

  bool ChooseDestination();

  bool hasArrived() const { return navMeshAgent->remainingDistance() <= navMeshAgent->stoppingDistance; }
  void CrossLink(const LinkCrossing& link);
  void DropLink() { navMeshAgent->Warp(position()); }
  void FadeMoveAmount();
  Quat FacingTowards(Vec3 point) const;

  ObstacleHitData ObstacleBefore(Vec3 endPoint, Vec3 direction) const;
  Routine FallTo(float height);

  std::optional<Crossing> PlanCrossing(const CustomNavmeshLink& link);
  Ref<Collider> LedgeAt(Vec3 linkEnd, Ref<Collider> named) const;
  std::nullopt_t GiveUpClimb(std::string_view missing);
  Ref<ClimbPoint> PointTowardsHangingPlayer() const;
  // Nothing when the crossing is over; an empty point when there is no way at present.
  std::optional<Ref<ClimbPoint>> NextPointOf(const Crossing& crossing, bool onward);
  bool IsFree(Ref<ClimbPoint> point) const;
  Routine FinishClimbMove();

  Ref<IParkourAICharacter> character;
  Ref<ClimbAI> climbAI;
  Ref<ClimbMoves> playerClimbController;
  Ref<ParkourMoves> playerParkour;
  Ref<NavMeshAgent> navMeshAgent;
  Ref<Animator> animator;
  Ref<ParkourAI> parkourAI;
  float ySpeed = 0;
  Ref<SceneObject> wayPoint;
};

}  // namespace Kelvo_ParkourAI
