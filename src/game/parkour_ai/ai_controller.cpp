/*
 * Steers a runner over the navigation mesh. Each physics step first picks a destination by follow
 * type, then turns the agent's velocity into animator values, and last hands a link the agent
 * stands on to the jump or climb code. The step is skipped while a parkour move has the body,
 * while the runner falls or while the agent is off, so that the two never steer at once.
 */
#include "game/parkour_ai/ai_controller.h"

#include "engine/scene/random.h"
#include "game/core/systems/tween.h"

namespace Kelvo_ParkourAI {

void AIController::OnEnable() {
  character = Get<IParkourAICharacter>();
  animator = character->Animator();
  navMeshAgent = character->NavMeshAgent();
  // The agent must wait at a link, because CrossLink chooses the move that carries the body over
  // it.
  navMeshAgent->autoTraverseLinks = false;
  parkourAI = Get<ParkourAI>();
  climbAI = Get<ClimbAI>();
  if (!player) return;
  playerClimbController = player->Get<ClimbMoves>();
  playerParkour = player->Get<ParkourMoves>();
}

void AIController::OnPhysicsStep() {
  if (parkourAI->ControlledByParkour() || isFalling || !navMeshAgent->enabled()) return;
  if (ChooseDestination()) HandleUpdate();
}

// False when the runner is to do nothing more in this step.
bool AIController::ChooseDestination() {
  const auto assigned = [](const auto& reference, std::string_view field) {
    if (!reference) Log("{} not assigned", field);
    return static_cast<bool>(reference);
  };
  switch (followType) {
    case FollowType::FollowPlayer:
      if (player) navMeshAgent->SetDestination(player->position());
      return assigned(player, "Player");
    case FollowType::FollowTarget:
      if (target) navMeshAgent->SetDestination(target->position());
      return assigned(target, "Target");
    case FollowType::FollowWayPoints:
      if (followWayPoints) HandleWayPoints(followWayPoints->object());
      return assigned(followWayPoints, "FollowWayPoints");
    case FollowType::RandomWanderer: HandleRandomPoints(); return true;
    case FollowType::RunFromPlayer:
      if (player) HandleRunFromPlayer();
      return assigned(player, "Player");
    case FollowType::Stop:
      animator->SetFloat(Params::moveAmount, 0, 0.1f, Time::delta());
      navMeshAgent->isStopped = true;
      return false;
    // With None the agent keeps whatever destination it has, and links are still crossed.
    default: return true;
  }
}

void AIController::HandleUpdate() {
  animator->SetFloat("locomotionType", useMultiDirectionalAnimation);
  // At an animationRunSpeed of 4.5, moving straight ahead at 2.25 gives a moveAmount of 0.5 and a
  // strafeAmount of 0.
  const Vec3 pace = Flat(navMeshAgent->velocity()) / animationRunSpeed;
  animator->SetFloat(Params::moveAmount, Dot(pace, forward()), 0.2f, Time::delta());
  animator->SetFloat(Params::strafeAmount, Dot(pace, right()), 0.2f, Time::delta());
  if (parkourAI->enableBalanceWalk) parkourAI->HandleBalanceOnNarrowBeam();

  if (const std::optional<LinkCrossing> link = navMeshAgent->link()) return CrossLink(*link);
  // FollowType::Stop leaves the agent stopped, so this sets it going again once the type changes.
  navMeshAgent->isStopped = false;
}

void AIController::CrossLink(const LinkCrossing& link) {
  const Ref<CustomNavmeshLink> owner = link.owner.As<CustomNavmeshLink>();
  // A link that is not Manual is crossed as a jump, whatever its owner. A Manual one goes by its
  // owner's area.
  if (link.kind != LinkKind::Manual || (owner && owner->area == Navigation::AreaNamed("Jump"))) {
    HandleJumpLink(link.start, link.end);
  } else if (owner && owner->area == Navigation::AreaNamed("Climbable")) {
    StartRoutine(HandleClimbing(owner));
  } else {
    navMeshAgent->isStopped = false;
  }
}

void AIController::HandleWayPoints(SceneObject& wayPoints) {
  if (wayPoints.children().empty() || isWaitingAtEnd || !hasArrived()) return;
  // The index starts at -1, so the first arrival leads to child 0. With three children, the step
  // to 3 starts the wait instead.
  if (++currentWayPoint >= std::ssize(wayPoints.children())) {
    StartRoutine(WaitAtFinalPointAndRestart(wayPoints));
    return;
  }
  wayPoint = wayPoints.children()[currentWayPoint];
  navMeshAgent->SetDestination(wayPoint->position());
}

Routine AIController::WaitAtFinalPointAndRestart(Ref<SceneObject> wayPoints) {
  // The flag keeps HandleWayPoints from starting a second wait during the two seconds.
  isWaitingAtEnd = navMeshAgent->isStopped = true;
  animator->SetFloat("Speed", 0);
  co_await WaitSeconds(2);

  currentWayPoint = 0;
  wayPoint = wayPoints->children().at(0);
  navMeshAgent->Warp(wayPoint->position());
  navMeshAgent->ResetPath();
  navMeshAgent->SetDestination(wayPoint->position());
  isWaitingAtEnd = navMeshAgent->isStopped = false;
}

void AIController::HandleRandomPoints() {
  if (!hasArrived()) return;
  // When no spot is found the runner still counts as arrived, so the next step draws again.
  if (const std::optional<Vec3> spot = RandomNavSphere(position(), 30, kAllAreas))
    navMeshAgent->SetDestination(*spot);
}

std::optional<Vec3> AIController::RandomNavSphere(Vec3 origin, float dist, AreaMask layermask) {
  return Navigation::Sample(origin + Random().InsideUnitSphere() * dist, dist, layermask);
}

void AIController::HandleRunFromPlayer() {
  constexpr float kAlarmed = 10, kRefuge = 8, kTooNear = 6;  // Metres from the player.
  const Vec3 threat = player->position();
  if (Distance(position(), threat) > kAlarmed) return;
  const Vec3 away = Normalized(position() - threat), aside = Cross(away, kUp) * 3.0f;
  std::optional<Vec3> refuge;
  // With the player at the origin and the runner at (5, 0, 0), the tries are (8, 0, 0), (8, 0, 3)
  // and (8, 0, -3). The mesh point found may lie up to 10 m from the try, even back near the
  // player, hence the check on distance. If no try passes, the last result is used, if there is
  // one.
  for (const Vec3 swerve : {kZero, aside, -aside}) {
    refuge = Navigation::Sample(threat + away * kRefuge + swerve, 10);
    if (refuge && Distance(*refuge, threat) >= kTooNear) break;
  }
  if (refuge) navMeshAgent->SetDestination(*refuge);
}

// During a move HandleUpdate does not write moveAmount, so the last running value would stay in
// the animator without this fade.
void AIController::FadeMoveAmount() {
  const auto write = [this](float value) { animator->SetFloat(Params::moveAmount, value); };
  StartRoutine(TweenVal(animator->GetFloat(Params::moveAmount), 0, 0.15f, write));
}

Quat AIController::FacingTowards(Vec3 point) const {
  // Height is dropped to keep the body upright. A point straight above or below gives no
  // direction, so the present one is kept.
  const Vec3 way = Flat(point - position());
  return LookRotation(IsZero(way) ? forward() : way);
}

}  // namespace Kelvo_ParkourAI
