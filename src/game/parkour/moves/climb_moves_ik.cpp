#include "game/core/feet/sole_guard.h"
#include "game/core/systems/animator_parameters.h"
#include "game/parkour/moves/climb_moves.h"
#include "game/parkour/moves/parkour_moves.h"

namespace Kelvo_ParkourSystem {

ClimbMoves::IKweights& ClimbMoves::RecordOf(Limb limb) {
  if (IsHand(limb)) return IsLeft(limb) ? leftHand : rightHand;
  return IsLeft(limb) ? leftFoot : rightFoot;
}

Vec3 ClimbMoves::PositionOf(Limb limb) {
  const Vec3 recorded = RecordOf(limb).boneTransform;
  return IsZero(recorded) ? animator->bone(EndBone(limb))->position() : recorded;
}

// A lip lower down the wall stands out from it: a foot set against the wall behind it would be in it.
Hit ClimbMoves::CastForFoothold(Vec3 origin, Vec3 direction) {
  return Physics::Raycast(origin, direction, footIkRayLength, parkour().obstacleLayers() | ledgeLayers());
}

Vec3 ClimbMoves::getFootIK(Vec3 rayStartPos, Vec3 rayDir) {
  const Hit wall = CastForFoothold(rayStartPos - rayDir * 0.2f, rayDir);
  return wall ? wall.point + wall.normal * footPlacementOffset : kZero;
}

ClimbMoves::Placement ClimbMoves::Place(const AnimatorHelper& helper, Limb limb, float time,
                                        const ClimbPoint& point) {
  const auto atPoint = [&](Vec3 offset) {
    return AnimatorHelper::pointTransformWithVectorDown(point.object(), offset);
  };
  const Vec3 middle =
      (helper.getTransformPos(Bone::LeftHand, time) + helper.getTransformPos(Bone::RightHand, time)) / 2.0f;
  const Vec3 offset =
      helper.getTransformPos(EndBone(limb), time) - middle + (IsHand(limb) ? handOffsets : kZero);
  const Vec3 animated = atPoint(offset);
  if (IsHand(limb))
    return {offset, animated, atPoint(offset + (IsLeft(limb) ? kRight : kLeft) * HandSpacingAt(point))};
  const Vec3 foothold = getFootIK(animated, -point.forward());
  return {offset, animated, IsZero(foothold) ? animated : foothold};
}

void ClimbMoves::initializeBodyParts(const AnimatorHelper& helper, TargetMatchParams* matchParams) {
  initializeStartBodyParts(helper);
  initializeEndBodyParts(helper, matchParams);
}

void ClimbMoves::initializeStartBodyParts(const AnimatorHelper& helper) {
  if (!previousPoint) return;
  for (const Limb limb : kLimbs) {
    const Placement placed = Place(helper, limb, 0, *previousPoint);
    IKweights& record = RecordOf(limb);
    record.startBodyPartOffset = placed.offset;
    record.previousVecPoint = placed.animated;
    record.previousIkVecPoint = placed.goal;
  }
}

void ClimbMoves::initializeEndBodyParts(const AnimatorHelper& helper, TargetMatchParams* matchParams) {
  for (const Limb limb : kLimbs) {
    if (!currentPoint_) break;
    const Placement placed = Place(helper, limb, 1, *currentPoint_);
    IKweights& record = RecordOf(limb);
    record.endBodyPartOffset = placed.offset;
    record.currentVecPoint = placed.animated;
    record.currentIkVecPoint = placed.goal;
  }
  if (!matchParams) return;
  if (matchParams->target == AvatarTarget::RightHand) matchParams->pos = rightHand.currentVecPoint;
  if (matchParams->target == AvatarTarget::LeftHand) matchParams->pos = leftHand.currentVecPoint;
}

// The leading hand and foot move first, and the other two follow in the second half.
void ClimbMoves::DoShimmy(float normalTime, bool mirror) {
  constexpr Limb kOrder[] = {Limb::RightFoot, Limb::RightHand, Limb::LeftHand, Limb::LeftFoot};
  const float t = normalTime;
  const float progress[] = {(t - 0.1f) / 0.3f, t / 0.3f, (t - 0.5f) * 2, (t - 0.6f) / 0.4f};
  const float bracing = 0.5f - animator->GetFloat(AnimatorParameters::freeHang);
  for (int i = 0; i < kLimbCount; ++i) {
    IKweights& record = RecordOf(kOrder[i]);
    record.lerpValue = progress[mirror ? kLimbCount - 1 - i : i];
    record.IKPoint = IsHand(kOrder[i])
                         ? HandInTransit(record)
                         : Slerp(record.previousIkVecPoint, record.currentIkVecPoint, record.lerpValue);
    record.weight = (std::abs(0.5f - record.lerpValue) * 0.5f + 1) * (IsHand(kOrder[i]) ? 1 : bracing);
  }
}

// Straight from grip to grip, the fingers that are curled over one edge would cut through it, and through
// the next one on the way there. So a hand lifts off its grip first, goes clear of the lips, and comes down
// onto the next grip from above.
Vec3 ClimbMoves::HandInTransit(const IKweights& hand) const {
  const float along = InverseLerp(kLiftShare, 1 - kLiftShare, hand.lerpValue);
  const float clear = SmoothStep(std::min(hand.lerpValue, 1 - hand.lerpValue) / kLiftShare);
  return Slerp(hand.previousIkVecPoint, hand.currentIkVecPoint, along) +
         (kUp * kHandLift + OutFromWall(along) * kHandOut) * clear;
}

// Away from the wall, from the hold that a limb leaves to the one it takes.
Vec3 ClimbMoves::OutFromWall(float along) const {
  const Vec3 from = previousPoint ? previousPoint->forward() : currentPoint_->forward();
  return Normalized(Lerp(from, currentPoint_->forward(), along));
}

// While the body has not yet brought a grip within the arm's length, the stretched arm would hold the hand
// short of it, under the lip with the fingers curled into it: the hand waits out from the wall instead.
Vec3 ClimbMoves::WithinReach(Limb hand, Vec3 goal) {
  constexpr float kNear = 0.05f;  // Metres short of the arm's length where the hand starts to wait.
  const Bone lower = ParentOf(EndBone(hand)), upper = ParentOf(lower);
  const float reach = Length(RestOffset(lower)) + Length(RestOffset(EndBone(hand)));
  const float beyond = Distance(animator->bone(upper)->position(), goal) - reach;
  const float along = InverseLerp(kLiftShare, 1 - kLiftShare, RecordOf(hand).lerpValue);
  return goal + OutFromWall(along) * kHandOut * SmoothStep(beyond / kNear + 1);
}

void ClimbMoves::OnAnimatorIk(Animator& posed) {
  for (const Limb limb : kLimbs) RecordOf(limb).boneTransform = posed.bone(EndBone(limb))->position();
  if (!animator) return;
  if (!parkour().IsHanging) return LeaveFootholds();
  LookAtHold();
  if (ikEnabled) {
    LeadLimbs();
  } else {
    const bool handsAsAnimated = !handsToClip_.empty() && animator->nextState().name == handsToClip_;
    for (const Limb limb : kLimbs) {
      if (IsHand(limb) ? !handsAsAnimated : hangType() == HangType::bracedHang) setIK(limb);
    }
  }
  if (changingHang_) KeepFeetOutOfTheWall();
}

// Between a braced and a free hang the clip swings the legs between standing on the wall and hanging, and
// knows nothing of where the wall ends: at a wall's end, a foot still in front of it swings its toes in.
void ClimbMoves::KeepFeetOutOfTheWall() {
  for (const Limb foot : {Limb::LeftFoot, Limb::RightFoot})
    Kelvo_ThirdPerson::KeepLimbOutOfWalls(*animator, foot, parkour().obstacleLayers());
}

// The kept weight rises by 2 a second while a point is held and falls by 1 without; the head turns that
// share of 0.8, or of 0.5 as it looks away, so a hang looks the same at any frame rate.
void ClimbMoves::LookAtHold() {
  constexpr float kHeldShare = 0.8f, kLetGoShare = 0.5f;
  const bool held = static_cast<bool>(currentPoint_);
  if (held) {
    const Vec3 hold = currentPoint_->position();
    lookAtPosition = IsZero(lookAtPosition) ? hold : MoveTowards(lookAtPosition, hold, 2 * Time::delta());
    animator->SetLookAtPosition(lookAtPosition);
  }
  lookAtWeight = Clamp01(lookAtWeight + (held ? 2 : -1) * Time::delta());
  animator->SetLookAtWeight(lookAtWeight * (held ? kHeldShare : kLetGoShare));
}

void ClimbMoves::LeadLimbs() {
  const auto hasBothHolds = [](const IKweights& foot) {
    return !IsZero(foot.previousIkVecPoint) && !IsZero(foot.currentIkVecPoint);
  };
  const bool feetToo =
      hasBothHolds(leftFoot) && hasBothHolds(rightFoot) && hangType() == HangType::bracedHang;
  for (const Limb limb : kLimbs) {
    if (!IsHand(limb) && !feetToo) continue;
    const Vec3 goal = RecordOf(limb).IKPoint;
    animator->SetIkPosition(limb, IsHand(limb) ? WithinReach(limb, goal) : goal);
    animator->SetIkPositionWeight(limb, RecordOf(limb).weight);
  }
}

// Pins the limb to whichever of its two holds it is nearer to, and lets go as the animation carries it away.
void ClimbMoves::setIK(Limb limb) {
  IKweights& record = RecordOf(limb);
  const bool moving = previousPoint && previousPoint != currentPoint_;
  const float toCurrent = Distance(record.boneTransform, record.currentVecPoint);
  const float toPrevious = moving ? Distance(record.boneTransform, record.previousVecPoint) : 1000;
  if (toCurrent < toPrevious) record.previousIkVecPoint = record.currentIkVecPoint;
  const Vec3 goal = record.previousIkVecPoint;
  const float weight = 0.75f - (std::min(toCurrent, toPrevious) - 0.1f) / 0.3f;
  if (!IsHand(limb)) return KeepFootOutOfLips(limb, goal, weight);
  // During a move, a hand that the clip lifts above its hold rises with it: held down at the hold's height,
  // it would slide along the lip, and round an outside corner take the arm through the next lip's end.
  const Vec3 lifted = moving ? WithY(goal, std::max(goal.y, record.boneTransform.y)) : goal;
  animator->SetIkPosition(limb,
                          catchingFromAbove ? OverTheEdgeTo(record.boneTransform, goal, false) : lifted);
  animator->SetIkPositionWeight(limb, weight);
}

// A probe narrower than the foot, passing beside the end of a lip lower down the wall, sets the foot against
// the wall behind it, half in the lip: that foot stands on the lip's top instead.
void ClimbMoves::KeepFootOutOfLips(Limb foot, Vec3 goal, float weight) {
  const Kelvo_ThirdPerson::FootGoal hold{.place = {goal, animator->bone(EndBone(foot))->rotation()},
                                         .positionWeight = Clamp01(weight)};
  Kelvo_ThirdPerson::PlaceFoot(*animator, foot, hold, kZero, ledgeLayers());
}

// The hang is over as the move starts, but the clip still has the feet where they were; without their holds
// they would go back to the wall behind them, through any lip that stands out from it there.
void ClimbMoves::LeaveFootholds() {
  if (leavingFootholds_.empty() || animator->nextState().name != leavingFootholds_) return;
  if (hangType() != HangType::bracedHang) return;
  setIK(Limb::LeftFoot);
  setIK(Limb::RightFoot);
}

}  // namespace Kelvo_ParkourSystem
