/*
 * Takes a runner across a link of the navigation mesh. HandleJumpLink sorts the link by flat
 * distance and rise: short ones try a vault, then a plain walk, and the rest become a jump whose
 * landing may be moved nearer the player or further along the path. Vaults and jumps run as
 * routines on ParkourAI, while LerpToPos and HandleFalling move the body here. LerpToPos takes the
 * body but does not hand it back, so its completion or its caller must see to that.
 */
#include <algorithm>

#include "game/parkour_ai/ai_controller.h"

namespace Kelvo_ParkourAI {
namespace {

constexpr LayerMask kCharacters = LayerBit(kUnqueriedLayer);

Vec3 OnMesh(Vec3 point) { return Navigation::Sample(point, 1).value_or(point); }

// A jump as two straight lines at knee height, which end a little past the landing.
struct Arc {
  // From (0, 0, 0) to (4, 0, 0) the start is 0.5 up, the apex lies over x = 2, and the end is at x
  // = 4.3, also 0.5 up.
  Arc(Vec3 from, Vec3 to) {
    const Vec3 across = Flat(to - from), knee = kUp * 0.5f;
    start = from + knee;
    apex = start + across / 2.0f + kUp * ParkourAI::getJumpHeight(to.y - from.y, across);
    end = to + knee + Normalized(across) * 0.3f;
    aside = Cross(Normalized(across), kUp) * 0.3f;
  }
  bool Meets(LayerMask layers) const {
    return Physics::Linecast(start, apex, layers) || Physics::Linecast(apex, end, layers);
  }
  // Tests the way down alone, 0.3 to either side, since a body is wider than the single line that
  // Meets follows.
  bool Grazes(LayerMask layers) const {
    return Physics::Linecast(apex + aside, end + aside, layers) ||
           Physics::Linecast(apex - aside, end - aside, layers);
  }

  Vec3 start, apex, end, aside;
};

}  // namespace

void AIController::HandleJumpLink(Vec3 startPoint, Vec3 endPoint) {
  const Vec3 land = OnMesh(endPoint);
  const float distance = Length(Flat(land - position())), rise = land.y - position().y;
  if (distance < 2 && rise > -0.2f) {
    // True also when another character holds the top. On false DropLink has already been called,
    // so the steps below use the distances measured above and not the link.
    if (HandleParkour(OnMesh(startPoint), land)) return;
    if (distance < 1 && rise < 0.2f) {
      StartRoutine(LerpToPos(land, [this] { character->OnEndParkourAction(); }));
      return;
    }
    if (rise > 2.5f) return DropLink();
  }
  const bool aimsAtPlayer = followType == FollowType::FollowPlayer && dynamicPredictiveJump;
  HandleJump(aimsAtPlayer ? GetPointClosestToTarget(position(), land) : GetFurthestJumpablePoint(land));
}

// The top is the link's end, unless something higher stands in between to be vaulted over. A top met at
// the face is taken at its edge, where the moves plant their hands: the link may end well past it.
ObstacleHitData AIController::ObstacleBefore(Vec3 endPoint, Vec3 direction) const {
  constexpr float kSameTop = 0.3f;  // A top this near the link's end in height is the one it leads onto.
  ObstacleHitData obstacle{.forwardHitFound = true,
                           .heightHitFound = true,
                           .forwardHit = {.normal = kForward},
                           .heightHit = {.point = endPoint, .normal = kUp},
                           .hasSpaceToVault = true,
                           .hasSpace = true};
  const Vec3 start = navMeshAgent->link() ? navMeshAgent->link()->start : position();
  const Hit face = Physics::Raycast(start + kUp * 0.5f, direction, 2, parkourAI->ObstacleLayer);
  if (!face) return obstacle;
  // With the face hit at height 0.5 and the link's end at 1, the sphere starts at 3 and is cast
  // down 2.5, to the height of the face hit.
  const Vec3 above = WithY(face.point, std::max(face.point.y, endPoint.y) + 2.0f);
  const Hit top = Physics::SphereCast(above, 0.2f, kDown, above.y - face.point.y, parkourAI->ObstacleLayer);
  if (!top) return obstacle;
  // For a link that ends at height 1, a top at 1.6 replaces the end, one at 1.2 moves it to the
  // face, and one at 1.4 leaves it as it was.
  if (top.point.y > endPoint.y + 0.5f) {
    obstacle.heightHit.point = top.point;
    obstacle.hasSpaceToVault = false;
  } else if (std::abs(top.point.y - endPoint.y) < kSameTop) {
    obstacle.heightHit.point = WithY(face.point, top.point.y);
  }
  return obstacle;
}

bool AIController::HandleParkour(Vec3 startPoint, Vec3 endPoint) {
  const Vec3 direction = Normalized(Flat(endPoint - position()));
  const ObstacleHitData obstacle = ObstacleBefore(endPoint, direction);
  const auto isAnother = [this](const Ref<Collider>& collider) { return &collider->object() != &object(); };
  // The sphere's centre is 0.4 above the top and its radius is 0.35, so it clears a level top by
  // 0.05.
  const Vec3 beyond = obstacle.heightHit.point + (direction + kUp) * 0.4f;
  const bool taken =
      enableSpaceChecking && std::ranges::any_of(Physics::AllInSphere(beyond, 0.35f, kCharacters), isAnother);

  const ParkourActionPtr action = taken ? nullptr : parkourAI->GetParkourAction(obstacle);
  if (!action) {
    DropLink();
    return taken;
  }
  const auto vault = [this, action] { parkourAI->StartRoutine(parkourAI->DoParkourAction(action)); };
  if (obstacle.hasSpaceToVault) {
    StartRoutine(LerpToPos(startPoint, vault));
  } else {
    vault();
  }
  return true;
}

// The time up to the peak plus the time down through h, times the forward speed. With gravity -20,
// a peak of 1.5 and h = 1.5 that is (0.39 + 0.39) * 4.5, about 3.5. A negative h would take the
// root of a negative number, so both landing searches below test for it first.
float AIController::getMaxJumpDistance(float h) const {
  const auto secondsToFall = [this](float height) { return std::sqrt(-2 * height / character->Gravity()); };
  return (secondsToFall(parkourAI->maxJumpHeight) + secondsToFall(h)) * parkourAI->forwardJumpSpeed;
}

Vec3 AIController::GetFurthestJumpablePoint(Vec3 jumpPoint) const {
  const float fall = parkourAI->maxJumpHeight + position().y - jumpPoint.y;
  if (fall < 0) return jumpPoint;
  const Vec3 farthest = position() + Normalized(Flat(jumpPoint - position())) * getMaxJumpDistance(fall);
  const std::vector<Vec3> corners = navMeshAgent->path().corners;
  // The corner at the link's end starts the next stretch of path, and the landing slides along it
  // as far as the jump reaches. Writing i + 1 < size() also copes with an empty path, where size()
  // - 1 would wrap round.
  for (size_t i = 0; i + 1 < corners.size(); ++i) {
    if (SqrLength(corners[i] - jumpPoint) < 0.2f)
      return GetClosestPointOnFiniteLine(farthest, corners[i], corners[i + 1]);
  }
  return OnMesh(jumpPoint);
}

// A landing nearer the player than the runner would walk up to counts as none: the jump would meet the
// player and be given up, again at every try. On a narrow top the sample snaps to the player's own line.
Vec3 AIController::GetPointClosestToTarget(Vec3 offMeshStartPos, Vec3 offMeshEndPos) const {
  const Vec3 toPlayer = player->position() - offMeshStartPos;
  if (const float fall = parkourAI->maxJumpHeight - toPlayer.y; fall >= 0) {
    const std::optional<Vec3> nearest =
        Navigation::Sample(offMeshStartPos + ClampLength(toPlayer, getMaxJumpDistance(fall)), 1);
    const bool roomy = nearest && Distance(*nearest, player->position()) >= navMeshAgent->stoppingDistance;
    if (roomy && !Arc(position(), *nearest).Meets(parkourAI->ObstacleLayer)) return *nearest;
  }
  return GetFurthestJumpablePoint(offMeshEndPos);
}

Vec3 AIController::GetClosestPointOnFiniteLine(Vec3 point, Vec3 line_start, Vec3 line_end) {
  const Vec3 along = Normalized(line_end - line_start);
  return line_start + along * Clamp(Dot(point - line_start, along), 0, Distance(line_start, line_end));
}

void AIController::HandleJump(Vec3 jumpPoint) {
  const Vec3 landing = OnMesh(jumpPoint);
  const Arc arc(position(), landing);
  if (enableSpaceChecking && (arc.Meets(kCharacters) || arc.Grazes(kCharacters))) return DropLink();
  parkourAI->StartRoutine(parkourAI->DoPredictiveJump(JumpTo(landing)));
}

Routine AIController::LerpToPos(Vec3 pos, std::function<void()> complete) {
  const Quat facing = FacingTowards(pos);
  character->OnStartParkourAction();
  parkourAI->InAction = true;
  while (SqrLength(pos - position()) > 0.01f) {
    const float step = Time::delta() * 4 * animator->GetFloat(Params::moveAmount);
    object().SetPose(
        {MoveTowards(position(), pos, step), RotateTowards(rotation(), facing, 500 * Time::delta())});
    // Each step scales with moveAmount, so easing it towards 1 is what gets a runner moving that
    // starts from a standstill.
    animator->SetFloat(Params::moveAmount, 1, 0.6f, Time::delta());
    co_await NextFrame();
  }
  parkourAI->InAction = false;
  FadeMoveAmount();
  if (complete) complete();
}

Routine AIController::HandleFalling(std::string animName, Vec3 landPos, std::function<void()> onComplete) {
  landPos = OnMesh(landPos);
  const MoveOptions letGo{.anim = animName,
                          .rotate = true,
                          .targetRot = FacingTowards(landPos),
                          .matchParams = TargetMatchParams{
                              .pos = landPos, .startTime = 0.4f, .endTime = 0.7f, .posWeight = kForward}};
  character->OnStartParkourAction();
  parkourAI->InAction = isFalling = true;
  if (navMeshAgent->link()) {
    const Routine toEdge = LerpToPos(navMeshAgent->link()->start);
    co_await toEdge;
  }
  animator->SetBool(Params::IsGrounded, false);
  co_await parkourAI->DoAction(letGo);
  // After a walk to the edge LerpToPos has left this false, but the fall still belongs to the
  // move.
  parkourAI->InAction = true;
  if (onComplete) onComplete();

  co_await FallTo(landPos.y);
  parkourAI->InAction = isFalling = false;
  character->OnEndParkourAction();
}

Routine AIController::FallTo(float height) {
  const float gravity = character->Gravity();
  const auto land = [&] {
    // With gravity -20, a landing at speed 10 or slower gives 0, one at 12 gives 0.72 and one at
    // 17 or more gives 1.
    animator->SetFloat(Params::fallAmount, ySpeed >= gravity / 2 ? 0 : Clamp(-ySpeed * 0.06f, 0.6f, 1));
    animator->SetBool(Params::IsGrounded, true);
  };
  ySpeed = gravity / 4;
  while (position().y > height) {
    ySpeed += gravity * Time::delta();
    object().SetPosition(WithY(position(), std::max(position().y + ySpeed * Time::delta(), height)));
    if (position().y - height < 0.2f) land();
    co_await NextFrame();
  }
  // Needed too when the body starts at or below the height and the loop never runs.
  land();
  object().SetPosition(WithY(position(), height));
}

}  // namespace Kelvo_ParkourAI
