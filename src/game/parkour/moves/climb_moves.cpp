#include "game/parkour/moves/climb_moves.h"

#include "game/core/systems/animator_parameters.h"
#include "game/parkour/moves/parkour_moves.h"

namespace Kelvo_ParkourSystem {

void ClimbMoves::SetCurrentPoint(Ref<ClimbPoint> point) {
  if (currentPoint_) currentPoint_->hasOwner = false;
  if (point) point->hasOwner = true;
  currentPoint_ = point;
}

void ClimbMoves::MoveOnTo(Ref<ClimbPoint> point) {
  previousPoint = currentPoint_;
  SetCurrentPoint(point);
}

HangType ClimbMoves::hangType() const {
  return animator->GetFloat(AnimatorParameters::freeHang) >= 0.5f ? HangType::freeHang : HangType::bracedHang;
}

void ClimbMoves::SetHang(bool braced) { animator->SetFloat(AnimatorParameters::freeHang, braced ? 0 : 1); }

std::optional<ClimbMoves::WallInfo> ClimbMoves::CheckWall(Ref<ClimbPoint> point) {
  if (!point) return std::nullopt;
  const auto probe = [&](float side) {
    const Vec3 origin = point->object().pose().TransformPoint(wallRayOffset * Vec3{side, 1, 1});
    return Physics::SphereCast(origin, 0.1f, -point->forward(), hipRayLength, parkour().obstacleLayers());
  };
  WallInfo wall{.rightFootInfo = probe(1)};
  if (wall.rightFootInfo) wall.leftFootInfo = probe(-1);
  wall.isWall = wall.leftFootInfo.found;
  return wall;
}

ClimbMoves::Passage ClimbMoves::PassageBetween(const ClimbPoint& prevPoint,
                                               const ClimbPoint& currPoint) const {
  const Vec3 offset{0, obstacleRayOffset.y, obstacleRayOffset.z};
  const Vec3 from = prevPoint.object().pose().TransformPoint(offset);
  const Vec3 to = currPoint.object().pose().TransformPoint(offset);
  const Vec3 way = currPoint.position() - prevPoint.position();
  const Vec3 bend =
      (from + ProjectOnPlane(way, prevPoint.forward()) + to - ProjectOnPlane(way, currPoint.forward())) /
      2.0f;
  return {from, bend, to};
}

float ClimbMoves::GetDistPointToLine(Vec3 origin, Vec3 direction, Vec3 point) {
  const Vec3 along = Normalized(direction);
  return Distance(point, origin + along * Dot(point - origin, along));
}

bool ClimbMoves::ClimbToPoint(Ref<ClimbPoint> newPoint, bool combo, std::optional<Vec3> nextJumpPoint) {
  constexpr float kArmsReach = 1.5f;
  if (!newPoint) return false;
  MoveOnTo(newPoint);
  ParkourMoves& moves = parkour();
  if (combo || Length(Flat(newPoint->position() - body().position())) > kArmsReach) {
    const int transition = IsBraced(newPoint) ? 0 : 1;
    moves.owner().StartRoutine(moves.IsHanging
                                   ? moves.DoPredictiveBackJump(std::nullopt, newPoint, transition, combo)
                                   : moves.DoPredictiveClimb(newPoint, transition, {}, 0.2f, nextJumpPoint));
  } else if (moves.IsHanging || !mayStartMove()) {
    SetCurrentPoint(previousPoint);  // Taking the body for a move that is then dropped would strand it.
  } else {
    GrabFromGround();
  }
  return true;
}

void ClimbMoves::GrabFromGround() {
  const bool braced = IsBraced(currentPoint_);
  SetHang(braced);
  parkour().TakeBody(Mover::Climbing);
  ClimbOptions move{.anim = braced ? "IdleToBracedHang" : "IdleToFreeHang", .rotate = true};
  if (!braced) move.onComplete = [this] { SetHang(false); };
  owner().StartRoutine(JumpToLedge(currentPoint_, move, AvatarTarget::RightHand, AvatarTarget::RightFoot));
}

bool ClimbMoves::DropToPoint(Ref<ClimbPoint> newPoint) {
  constexpr float kKneelsAtTheEdge = 0.3f;  // Of the drop, where its legs begin to go over.
  if (!newPoint) return false;
  SetCurrentPoint(newPoint);
  parkour().TakeBody(Mover::Climbing);
  const bool braced = IsBraced(newPoint);
  SetHang(braced);
  const ClimbOptions move{.anim = braced ? "DropToHang" : "DropToFreeHang",
                          .rotate = true,
                          .onComplete = [this, braced] { SetHang(braced); },
                          .overTheEdge = true,
                          .stepsInBy = kKneelsAtTheEdge};
  owner().StartRoutine(JumpToLedge(newPoint, move, AvatarTarget::RightHand, AvatarTarget::LeftFoot));
  return true;
}

void ClimbMoves::MountPoint() {
  const auto onTop = [this] {
    parkour().ReleaseBody(Mover::Climbing);
    parkour().IsHanging = false;
    OnMounted();
  };
  const char* state = hangType() == HangType::freeHang ? "FreeHangClimb" : "BracedHangClimb";
  owner().StartRoutine(DoClimbingAction({.anim = state, .onComplete = onTop, .overTheEdge = true}));
}

void ClimbMoves::DoShimmyAction(Ref<ClimbPoint> newPoint) {
  MoveOnTo(newPoint);
  const float bearing =
      SignedAngle(body().right(), newPoint->position() - previousPoint->position(), previousPoint->forward());
  const float across = std::cos(bearing * kDegToRad), upward = -std::sin(bearing * kDegToRad);
  const bool vertical = std::abs(std::abs(bearing) - 90) < 5;  // Then the hands take turns to lead.
  const bool mirror = vertical ? !animator->GetBool(AnimatorParameters::mirrorAction) : across < 0;
  StartMoveAlongWall(Vec2{std::abs(across), upward} * 0.5f, true, mirror);
}

void ClimbMoves::DoClimbJumpAction(Ref<ClimbPoint> newPoint, float angleDiff) {
  MoveOnTo(newPoint);
  const float bearing = SignedAngle(-body().right(), newPoint->position() - previousPoint->position(),
                                    previousPoint->forward());
  const float fromLeft = std::abs(bearing);
  const bool vertical = angleDiff < 30 && fromLeft > 60 && fromLeft < 120;
  StartMoveAlongWall(vertical ? Vec2{0, Sign(bearing)} : Vec2{fromLeft > 90 ? 1 : -1, 0}, false, false);
}

void ClimbMoves::StartMoveAlongWall(Vec2 blend, bool ikAssist, bool mirror) {
  const float freeHang = animator->GetFloat(AnimatorParameters::freeHang);
  const int transition = IsBraced(currentPoint_) ? (freeHang > 0.7f ? -1 : 0) : (freeHang < 0.3f ? 1 : 0);
  animator->SetFloat("x", blend.x);
  animator->SetFloat("y", blend.y);
  const ClimbOptions move{.anim = "ClimbTree",
                          .rotate = true,
                          .mirror = mirror,
                          .climbTransition = transition,
                          .ikAssist = ikAssist,
                          .turnsWithHand = true};
  owner().StartRoutine(JumpToLedge(currentPoint_, move, AvatarTarget::RightHand, AvatarTarget::RightHand));
}

// A hand that comes from over the top would go straight through the lip's front corner to the grip, with
// the fingers of the fading fall pose pointing into the lip: the body holds the hand over the top until it
// is out past the edge and the catch's own pose has taken over, and only then lets it down onto the grip.
bool ClimbMoves::OverTheTop(Vec3 hand, Vec3 grip) const {
  constexpr float kOnIt = 0.02f;  // Metres above the grip, within which the hand has settled on it.
  return Dot(hand - grip, currentPoint_->forward()) < 0 && hand.y > grip.y + kOnIt;
}

Vec3 ClimbMoves::OverTheEdgeTo(Vec3 hand, Vec3 grip, bool fading) const {
  const float top = currentPoint_->position().y;
  if (OverTheTop(hand, grip)) return {grip.x, std::max(hand.y, top + kFingersClear), grip.z};
  return fading && hand.y > top ? Vec3(grip.x, hand.y, grip.z) : grip;
}

// While the catch's pose fades in, its hand is higher above the body and nearer it than in the hang, and the
// body that holds it on the grip would swing below the hang and in toward the wall, its legs through whatever
// stands out from the wall below: the body goes no lower than `hung`, where the hang holds it, nor nearer the
// wall, and the hang IK bends the arm to the grip instead.
Vec3 ClimbMoves::NoNearerThanTheHang(Vec3 hand, Vec3 goal, Vec3 hung) {
  const Vec3 fromWall = currentPoint_->forward();
  Vec3 root = goal - hand + body().position();
  root.y = std::max(root.y, hung.y);
  root += fromWall * std::max(0.0f, Dot(hung - root, fromWall));
  return root - body().position() + hand;
}

// The ledge is looked for at physics steps, so a catch may start a step's fall late, with the hand beside its
// grip and level with the lip, the fingers reaching into it: drawn across to the grip, they would slide along
// inside the lip. The hand goes out from the lip, then up until it is over the top.
bool ClimbMoves::UnderTheTop(Vec3 hand, Vec3 grip) const {
  constexpr float kBeside = 0.05f;  // Metres from the grip, along the ledge or out from it.
  return hand.y < currentPoint_->position().y + kFingersClear && Length(Flat(hand - grip)) > kBeside;
}

Vec3 ClimbMoves::UpOutOfTheLip(Vec3 hand, Vec3 grip) const {
  constexpr float kOut = 0.15f;  // Metres out from the grip, which keeps the fingers clear of the lip's face.
  const Vec3 outward = currentPoint_->forward();
  const float shortOfIt = kOut - Dot(hand - grip, outward);
  if (shortOfIt > 0) return hand + outward * shortOfIt;
  return WithY(grip + outward * kOut, currentPoint_->position().y + kFingersClear);
}

Routine ClimbMoves::ClimbWhenFalling() {
  ParkourMoves& moves = parkour();
  moves.DisableRootMotion();
  moves.InAction = moves.IsHanging = true;
  moves.TakeBody(Mover::Climbing);
  co_await moves.UntilFreeToStart();

  const bool braced = IsBraced(currentPoint_);
  SetHang(braced);
  constexpr float kFade = 0.2f;  // Seconds, from the fall's pose into the catch.
  animator->CrossFadeSeconds(braced ? "PredictiveToBracedhang" : "PredictiveToFreehangOneHanded", kFade);
  animator->Step(0);
  Animator& sampler = animatorHelper.sampleAnimation("HangIdles", *animator);
  initializeBodyParts(animatorHelper);
  const Vec3 rootFromHand =
      animatorHelper.getTransformRootPos(1) - animatorHelper.getTransformPos(Bone::RightHand, 1);
  animatorHelper.closeSampler(sampler);
  // Only now: before a character's first hang, its hands have no recorded offsets.
  const Vec3 grip = GetHandPos(currentPoint_->object(), AvatarTarget::RightHand);
  const Vec3 hung = AnimatorHelper::pointTransformWithVectorDown(currentPoint_->object(), rootFromHand, grip);
  const Quat facing = LookRotation(-currentPoint_->forward());
  moves.ReportLanding(0.01f, 1);

  const float length = animator->nextState().length;
  catchingFromAbove = OverTheTop(PositionOf(Limb::RightHand), grip);
  bool fromBelow = UnderTheTop(PositionOf(Limb::RightHand), grip);
  for (float timer = 0; timer <= length; timer += Time::delta()) {
    const Vec3 hand = PositionOf(Limb::RightHand);
    // A braced catch's fade can also swing a hand that came up in front back over the top.
    catchingFromAbove = catchingFromAbove || (braced && OverTheTop(hand, grip));
    fromBelow = fromBelow && UnderTheTop(hand, grip);
    const Vec3 goal = fromBelow           ? UpOutOfTheLip(hand, grip)
                      : catchingFromAbove ? OverTheEdgeTo(hand, grip, timer < kFade)
                                          : grip;
    moves.PullHandTo(hand, braced ? NoNearerThanTheHang(hand, goal, hung) : goal, 5);
    moves.TurnTowards(facing);
    co_await NextFrame();
  }
  catchingFromAbove = false;
  moves.InAction = false;
  moves.EnableRootMotion();
}

}  // namespace Kelvo_ParkourSystem
