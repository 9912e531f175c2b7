/*
 * Takes a runner over a climb link by way of the climb points on its two ledges. PlanCrossing
 * orders the points and link ends from the runner's side; then a loop asks NextPointOf for a
 * point, moves there, waits for the move to finish and asks again. The direction is decided anew
 * in each round, so a runner can turn back halfway. A loop ends when NextPointOf returns nothing,
 * having mounted, dropped or given the body back, or when a swing carries on by itself.
 */
#include <algorithm>

#include "game/parkour_ai/ai_controller.h"
#include "game/parkour_ai/pathfinder.h"

namespace Kelvo_ParkourAI {
namespace {

// Points belong to one ledge when their objects share a parent.
bool OnSameLedge(const ClimbPoint& a, const ClimbPoint& b) {
  return a.object().parent() == b.object().parent();
}

// The floor under the feet of somebody who stands. Somebody who hangs under a roof counts as being on it, so
// a place above any floor is looked for from higher up; a floor that is under another less than 4 m above
// would lose to that one.
Vec3 StandingPlaceOf(Vec3 dest) {
  constexpr float kFeetToMesh = 0.45f;  // The mesh keeps a body's radius, and a little more, from an edge.
  constexpr float kStanding = 0.2f;     // Feet in a hang from the lowest grip hang 0.5 m above the floor.
  const std::optional<Vec3> floor = Navigation::Sample(dest, kFeetToMesh);
  // Feet at y 3 over a floor at 2.9 take that floor. Feet at 0.5, hanging under a roof at 2.5 with
  // the floor at 0, are looked up from 2.5 and so count as on the roof.
  if (floor && std::abs(floor->y - dest.y) < kStanding) return *floor;
  return Navigation::Sample(dest + kUp * 2.0f, 10).value_or(dest);
}

// Only corners are compared, so a path that runs straight past the point does not count, nor does
// an empty one.
bool LeadsThrough(const NavPath& path, Vec3 point) {
  return std::ranges::any_of(path.corners, [point](Vec3 corner) { return Distance(corner, point) < 0.5f; });
}

// The climbing loops need this wait: when the next point is taken, nothing else in the round may
// yield, and the loop would spin within one frame.
Routine Breathe() {
  co_await NextPhysicsStep();
  co_await WaitSeconds(0.2f);
}

}  // namespace

bool AIController::CheckPath(Vec3 start, Vec3 end, Vec3 dest) {
  return LeadsThrough(Navigation::FindPath(start, StandingPlaceOf(dest)), end);
}

bool AIController::CheckPathWithAgent(Vec3 end, Vec3 dest) const {
  return LeadsThrough(navMeshAgent->FindPath(StandingPlaceOf(dest)), end);
}

Ref<Collider> AIController::LedgeAt(Vec3 linkEnd, Ref<Collider> named) const {
  if (named) return named;
  const auto near =
      Physics::AllInBox(linkEnd + kUp * 1.4f, {0.8f, 1.6f, 0.8f}, kIdentity, climbAI->LedgeLayer);
  // Without a named ledge the first collider reported is taken, which need not be the nearest.
  return near.empty() ? nullptr : near.front();
}

std::nullopt_t AIController::GiveUpClimb(std::string_view missing) {
  // Left on the link, the agent would bring the next physics step back to the same failing plan.
  DropLink();
  Log("{}: {} not detected", object().name, missing);
  return std::nullopt;
}

std::optional<AIController::Crossing> AIController::PlanCrossing(const CustomNavmeshLink& link) {
  const Vec3 start = link.worldStart(), end = link.worldEnd();
  const Ref<Collider> startLedge = LedgeAt(start, link.startLedge), endLedge = LedgeAt(end, link.endLedge);
  if (!startLedge || !endLedge) return GiveUpClimb("Ledge");
  Crossing crossing{start, end, ClimbAI::GetNearestPoint(startLedge->object(), position()),
                    ClimbAI::GetNearestPoint(endLedge->object(), end)};
  if (!crossing.startPoint || !crossing.endPoint) return GiveUpClimb("point");

  const auto isNearer = [this](Vec3 a, Vec3 b) {
    return SqrLength(a - position()) < SqrLength(b - position());
  };
  // A link can be entered from either end. Points and link ends are compared separately, as the
  // runner may be nearer to the second of one pair and the first of the other.
  if (isNearer(crossing.endPoint->position(), crossing.startPoint->position()))
    std::swap(crossing.startPoint, crossing.endPoint);
  if (isNearer(end, start)) std::swap(crossing.linkStartPoint, crossing.linkEndPoint);
  // Without a path between two ledges the climb is impossible. On a single ledge one point is
  // enough, so it serves as both start and end.
  if (Pathfinder::FindPath(crossing.startPoint, crossing.endPoint).empty()) {
    if (startLedge != endLedge) return GiveUpClimb("Path");
    crossing.endPoint = crossing.startPoint;
  }
  return crossing;
}

Routine AIController::HandleClimbing(Ref<CustomNavmeshLink> link) {
  const std::optional<Crossing> crossing = PlanCrossing(*link);
  // Nothing has been claimed up to here, so a failed plan leaves the runner free to walk on.
  if (!crossing) co_return;
  parkourAI->InAction = true;
  character->OnStartParkourAction();
  FadeMoveAmount();
  if (followType == FollowType::FollowPlayer) {
    co_await HandleClimbingToPlayer(*crossing);
    co_return;
  }
  // This goal is fixed for the whole crossing, whereas the route to the player looks up the
  // player's position in each round.
  Vec3 goal = navMeshAgent->destination();
  if (followType == FollowType::FollowTarget) goal = target->position();
  if (followType == FollowType::FollowWayPoints && wayPoint) goal = wayPoint->position();
  co_await HandleClimbingToTarget(*crossing, goal);
}

std::optional<Ref<ClimbPoint>> AIController::NextPointOf(const Crossing& crossing, bool onward) {
  // Before the first grip, going onward means taking the start point; otherwise the crossing is
  // called off and the agent gets the body back.
  if (!parkourAI->IsHanging) {
    if (onward) return crossing.startPoint;
    parkourAI->InAction = false;
    OnEndClimbAction();
    return std::nullopt;
  }
  const Ref<ClimbPoint> current = climbAI->currentPoint();
  const Pathfinder::Path path =
      Pathfinder::FindPath(current, onward ? crossing.endPoint : crossing.startPoint);
  // The fallback may be an empty point, which IsFree turns down, so the loop waits and asks again.
  if (path.empty()) return Pathfinder::nextPoint(current, onward ? crossing.startPoint : crossing.endPoint);
  // Reaching any point of the goal's ledge is enough; until then the first step of the path is
  // taken.
  if (!OnSameLedge(*path.back(), *current)) return path.front();

  // The point stays taken until the hands have left it, or the next climber would arrive on top of this one.
  const Vec3 landing = onward ? crossing.linkEndPoint : crossing.linkStartPoint;
  // With the landing at y 3, a grip at 2.9 is below 3.2 and the runner climbs up. With the landing
  // at 0, the same grip means a drop.
  if (current->position().y < landing.y + 0.2f) {
    climbAI->MountPoint();
  } else {
    ClimbFalling(landing);
  }
  return std::nullopt;
}

bool AIController::IsFree(Ref<ClimbPoint> point) const {
  return point && !point->hasOwner && point != climbAI->currentPoint();
}

Routine AIController::FinishClimbMove() {
  while (parkourAI->InAction) co_await NextFrame();
}

Routine AIController::HandleClimbingToTarget(Crossing crossing, Vec3 targetPosition) {
  while (true) {
    const auto next =
        NextPointOf(crossing, CheckPath(crossing.linkStartPoint, crossing.linkEndPoint, targetPosition));
    if (!next) co_return;
    if (IsFree(*next)) {
      DoClimbAction(climbAI->currentPoint(), *next);
      co_await FinishClimbMove();
    }
    co_await Breathe();
  }
}

Ref<ClimbPoint> AIController::PointTowardsHangingPlayer() const {
  if (!followThroughClimbPoints || !playerParkour->IsHanging || !parkourAI->IsHanging) return nullptr;
  const Pathfinder::Path path =
      Pathfinder::FindPath(climbAI->currentPoint(), playerClimbController->currentPoint(), true);
  // The path must end within 3 m of the player; otherwise the ordinary crossing decides the next
  // point.
  return !path.empty() && Distance(path.back()->position(), player->position()) < 3 ? path.front() : nullptr;
}

Routine AIController::HandleClimbingToPlayer(Crossing crossing) {
  while (true) {
    Ref<ClimbPoint> next = PointTowardsHangingPlayer();
    if (next) {
      // The point is chosen before this wait and tested for being free after it, so one taken in
      // the meantime is not used.
      co_await WaitSeconds(0.4f);
    } else {
      const bool onward = followThroughClimbPoints
                              ? CheckPathWithAgent(crossing.linkEndPoint, player->position())
                              : CheckPath(crossing.linkStartPoint, crossing.linkEndPoint, player->position());
      const auto chosen = NextPointOf(crossing, onward);
      if (!chosen) co_return;
      next = *chosen;
    }
    if (IsFree(next) && !(playerParkour->IsHanging && next == playerClimbController->currentPoint())) {
      // A swing is prepared only towards the far ledge, because its next jump aims at the far end
      // of the link.
      const bool swings = next->IsSwingable() && OnSameLedge(*next, *crossing.endPoint);
      DoClimbAction(climbAI->currentPoint(), next,
                    swings ? std::optional(crossing.linkEndPoint) : std::nullopt);
      // Only a leap into a free hang swings on by itself. After any other move the crossing goes on from
      // here.
      if (swings && parkourAI->inPredictiveJump && !climbAI->CheckWall(next)->isWall) co_return;
      co_await FinishClimbMove();
    }
    co_await Breathe();
  }
}

void AIController::DoClimbAction(Ref<ClimbPoint> currentPoint, Ref<ClimbPoint> newPoint,
                                 std::optional<Vec3> nextJumpPoint) {
  if (parkourAI->IsHanging && currentPoint) {
    const float angle = Angle(currentPoint->forward(), newPoint->forward());
    // A point 0.7 m away and turned by 10 degrees is reached by a shimmy; at the same distance
    // round a right-angled corner it takes a jump.
    const bool near = Distance(currentPoint->position(), newPoint->position()) < 0.9f && angle < 30;
    return near ? climbAI->DoShimmyAction(newPoint) : climbAI->DoClimbJumpAction(newPoint, angle);
  }
  DropLink();
  navMeshAgent->isStopped = true;  // It keeps its destination, and would step straight back onto the link.
  // For a runner at y 4, a point at 3.9 is dropped to and one at 5.5 is climbed to.
  if (newPoint->position().y < position().y + 0.1f) {
    climbAI->DropToPoint(newPoint);
  } else {
    climbAI->ClimbToPoint(newPoint, false, nextJumpPoint);
  }
}

void AIController::ClimbFalling(Vec3 landPoint) {
  parkourAI->InAction = isFalling = true;
  // A landing more than 1.2 m to the side cannot be reached by falling straight down, so a jump is
  // tried first.
  if (Length(Flat(landPoint - position())) > 1.2f) {
    parkourAI->StartRoutine(parkourAI->DoPredictiveBackJump(JumpTo(landPoint), nullptr, 0, false));
    // InAction was set at the top, so finding it cleared here shows that the jump did not start.
    if (parkourAI->InAction) return climbAI->SetCurrentPoint(nullptr);
    // A free hang has refused the jump. Dropping is better than hanging here for ever.
  }
  const auto released = [this] {
    parkourAI->IsHanging = false;
    isFalling = true;
    climbAI->SetCurrentPoint(nullptr);
  };
  const char* state = climbAI->hangType() == HangType::freeHang ? "JumpFromFreeHang" : "JumpFromHang";
  // The fall keeps the body's own x and z and takes only the height from the landing: from (5, 3,
  // 2) towards (5.5, 0, 2) it ends at (5, 0, 2).
  StartRoutine(HandleFalling(state, WithY(position(), landPoint.y), released));
}

void AIController::OnStartClimbAction() {
  if (const auto& link = navMeshAgent->link(); link && link->owner) link->owner->SetEnabled(true);
}

void AIController::OnEndClimbAction() {
  // The agent must be brought to the body before it may move it again, or it could pull the body
  // back to where it was left.
  navMeshAgent->Warp(position());
  navMeshAgent->updatePosition = navMeshAgent->updateRotation = true;
  navMeshAgent->isStopped = isFalling = false;
  animator->SetBool(Params::IsGrounded, true);
}

}  // namespace Kelvo_ParkourAI
