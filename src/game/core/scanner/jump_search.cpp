/*
 * Simulates a jump in short pieces, gathers the ground under it as candidates, and picks the first
 * that passes a reach test. Run calls FollowArc, Choose and Land in that order, since each uses
 * what the one before left in the members. An obstacle ends the arc, but earlier finds stay, so
 * the result can report a ledge or a drop without a landing. Land writes the scanner's debug
 * record only when a landing is chosen, while jumpTarget changes during the search itself.
 */
#include "game/core/scanner/jump_search.h"

#include <algorithm>

namespace Kelvo_ThirdPerson {
namespace {

constexpr float kSampleSpacing = 0.4f;  // Metres along the jump.
constexpr float kSameLevel = 0.2f;      // Heights this close count as one surface.

}  // namespace

JumpSearch::JumpSearch(EnvironmentScanner& scanner, Vec3 direction, bool checkClimb)
    : scanner_(scanner),
      obstacles_(scanner.ObstacleLayer),
      start_(scanner.position()),
      direction_(direction),
      checkClimb_(checkClimb) {
  // Gives FollowStartSurface a level to compare the first ground with.
  data_.pointBeforeledge = start_;
}

JumpData JumpSearch::Run(float forwardSpeed, float jumpHeight) {
  FollowArc(forwardSpeed, jumpHeight);
  if (const std::optional<Target> target = Choose()) Land(*target);
  return data_;
}

void JumpSearch::FollowArc(float forwardSpeed, float jumpHeight) {
  const float gravity = scanner_.player->Gravity();
  // The upward speed that just reaches jumpHeight: with gravity -20 and 0.4 m it is 4 m/s. The
  // height must not be negative, or the root has no value.
  const Vec3 launch = direction_ * forwardSpeed + kUp * std::sqrt(-2 * gravity * jumpHeight);
  // At 8 m/s a sample falls every 0.05 s. At zero speed the infinite step ends the loop after one
  // sample and avoids a division by zero.
  const float step = forwardSpeed == 0 ? kInfinity : kSampleSpacing / std::abs(forwardSpeed);
  const Vec3 half = scanner_.parabolaBoxCastHalf;
  Vec3 previous = start_;
  for (float t = 0.05f; t < 2; t += step) {
    const Vec3 point = start_ + launch * t + kUp * (0.5f * gravity * t * t);
    const Vec3 segment = point - previous, along = Normalized(segment);
    const Vec3 center = previous - along * half.y;
    const float width = Lerp(scanner_.boxCastRange.x, scanner_.boxCastRange.y, t);
    // Comes before the obstacle cast, because ledges are obstacles too and may end the arc in this
    // very piece. The first ledge found is kept.
    if (!data_.isClimbable) LookForLedge(center, segment, width, t);
    if (Physics::BoxCast(center, {width, half.y, half.z}, LookRotation(along), along, Length(segment) + 0.2f,
                         obstacles_)) {
      return;
    }
    LookForGround(point, width);
    arc_.push_back(previous = point);
  }
}

// Sweeps a band above the arc, which settles within a quarter second to the 1.4 m that the hands reach.
void JumpSearch::LookForLedge(Vec3 center, Vec3 segment, float width, float time) {
  const float settled = Clamp01(4 * time);
  const float lift = Lerp(segment.y + (checkClimb_ ? 1.5f : 0), 0.7f, settled);
  const float halfHeight = Lerp(checkClimb_ ? segment.y + 1 : 0, 0.7f, settled);
  data_.climbHitData =
      Physics::BoxCast(center + kUp * lift, {width, halfHeight, scanner_.parabolaBoxCastHalf.z},
                       LookRotation(direction_), segment, Length(segment) + 0.4f, scanner_.LedgeLayer);
  data_.isClimbable = data_.climbHitData.found;
}

void JumpSearch::LookForGround(Vec3 point, float width) {
  const Vec3 half = scanner_.downwardBoxCastHalf;
  const auto castDown = [&](float halfWidth) {
    return Physics::BoxCast(point + kUp * half.y, {halfWidth, half.y, half.z}, LookRotation(direction_),
                            kDown, 5, obstacles_);
  };
  const Hit narrow = castDown(half.x), wide = castDown(width);
  // The narrow hit wins unless it is missing or the wide one is over 0.2 m higher: narrow at 1.0
  // and wide at 1.3 gives the wide one.
  const Hit& ground = !narrow || (wide && wide.point.y - narrow.point.y > kSameLevel) ? wide : narrow;
  if (!leftSurface_) FollowStartSurface(ground);
  if (!wide) return;

  const float travel = Dot(point - start_, direction_);
  // Ground counts as a landing only once the arc has left the starting surface, far enough out and
  // no steeper than 45 degrees.
  if (leftSurface_ && travel > scanner_.MinJumpDistance && Angle(ground.normal, kUp) <= 45) {
    candidates_.push_back({ground.point, ground, travel});
  }
  scanner_.jumpTarget = ground.object;
}

void JumpSearch::FollowStartSurface(const Hit& ground) {
  // Compared with the last ground rather than the start, so a slope rising 0.15 m per sample is
  // still the starting surface.
  leftSurface_ = !ground || std::abs(ground.point.y - data_.pointBeforeledge.y) > kSameLevel;
  if (leftSurface_) {
    data_.hasLedge = !ground || start_.y - ground.point.y > 2 * scanner_.ledgeHeightThreshold;
  } else {
    data_.pointBeforeledge = ground.point;
  }
}

std::vector<JumpSearch::Group> JumpSearch::GroupsByHeight() const {
  std::vector<Group> groups;
  float level = start_.y;
  for (const Target& candidate : candidates_) {
    // Each candidate is compared with the one before it, so a gentle slope stays one group.
    if (groups.empty() || std::abs(candidate.position.y - level) > kSameLevel) groups.emplace_back();
    Group& group = groups.back();
    // Candidates arrive nearest first; inserting at the front puts the farthest first.
    group.insert(scanner_.jumpToTheClosestLedge ? group.end() : group.begin(), candidate);
    level = candidate.position.y;
  }
  // Highest group first; the stable sort keeps groups of equal height in arc order.
  std::ranges::stable_sort(groups, std::greater{}, [](const Group& group) { return group[0].position.y; });
  return groups;
}

std::optional<JumpSearch::Target> JumpSearch::Choose() const {
  for (const Group& group : GroupsByHeight()) {
    for (size_t first = 0; first < group.size(); first += 2) {
      // Tries the middle of what is left before the ends. Six candidates, farthest first, are
      // tried at indices 3, 4 and 5; with jumpToTheClosestLedge, at 0, 2 and 4.
      const size_t skipped =
          scanner_.jumpToTheClosestLedge ? 0 : std::min<size_t>((group.size() - first) / 2, 3);
      if (CanReach(group[first + skipped].position)) return group[first + skipped];
    }
  }
  return std::nullopt;
}

// Stands in for the arc with two straight lines at chest height, start to apex and apex to 0.3 m
// past the target, then asks for room just above the landing.
bool JumpSearch::CanReach(Vec3 target) const {
  const Vec3 across = Flat(target - start_), chest = kUp * 1.4f;
  if (target.y < start_.y && Length(across) < scanner_.MinJumpDistance) return false;
  const Vec3 apex =
      start_ + across * 0.5f + kUp * EnvironmentScanner::getJumpHeight(target.y - start_.y, across);
  return !Physics::Linecast(start_ + chest, apex + chest, obstacles_) &&
         !Physics::Linecast(apex + chest, target + chest + Normalized(across) * 0.3f, obstacles_) &&
         !Physics::AnyInSphere(target + kUp * 0.5f, 0.2f, obstacles_);
}

// Ground on one side only draws the point towards it.
Vec3 JumpSearch::NudgeFromEdges(Vec3 target) const {
  const Vec3 lifted = target + kUp * 0.2f, side = Normalized(Cross(kDown, direction_));
  const auto hasGround = [&](Vec3 way) {
    return Physics::Raycast(lifted + way * 0.2f, kDown, 0.3f, obstacles_).found;
  };
  // With ground on both sides the two offsets cancel and the point stays.
  Vec3 offset;
  for (const Vec3 way : {direction_, -direction_}) {
    if (hasGround(way)) offset += Flat(way) * 0.15f;
  }
  for (const Vec3 way : {side, -side}) {
    // A sideways shift also needs a free line, or it could push the point into a wall.
    if (hasGround(way) && !Physics::Linecast(lifted, lifted + way * 0.15f, obstacles_))
      offset += Flat(way) * 0.15f;
  }
  return target + offset;
}

void JumpSearch::Land(const Target& target) {
  // Half a metre past the landing there must be ground at about the same height for
  // hasSpaceToLand.
  const Vec3 beyond = target.position + Normalized(Flat(target.position - start_)) * 0.5f;
  data_.hasSpaceToLand = Physics::SphereCast(beyond + kUp * 0.3f, 0.1f, kDown, 0.4f, obstacles_).found;
  data_.jumpPointFound = true;
  data_.rootPosition = data_.footPosition = NudgeFromEdges(target.position);

  scanner_.lastTargetPos = data_.footPosition;
  scanner_.lastHit = target.hit;
  scanner_.lastDetectedPoints.clear();
  for (const Target& candidate : candidates_) scanner_.lastDetectedPoints.push_back(candidate.position);
  scanner_.lastPrabola = arc_;
  scanner_.lastMoveDir = direction_;
}

}  // namespace Kelvo_ThirdPerson
