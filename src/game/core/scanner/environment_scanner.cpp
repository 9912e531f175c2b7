/*
 * Answers questions about the geometry near the character with casts from its position: obstacles
 * to climb or vault, ledges to hold, drops to stop at, and landings for a jump. In the obstacle
 * check later casts build on earlier hits, so the found flags tell how far it got. The jump query
 * is handed to JumpSearch, which writes its debug data back into this component for ShowParabola
 * to draw.
 */
#include "game/core/scanner/environment_scanner.h"

#include "engine/render/debug_lines.h"
#include "game/core/scanner/jump_search.h"
#include "game/core/scanner/ledge_layer.h"

namespace Kelvo_ThirdPerson {

void EnvironmentScanner::OnEnable() {
  player = Get<ICharacter>();
  // A LedgeLayer mask without the ledge bit is replaced, not extended. ObstacleLayer gains the bit
  // as well, so ledges also stop obstacle casts.
  if (!(LedgeLayer & LedgeLayerBit())) LedgeLayer = LedgeLayerBit();
  ObstacleLayer |= LedgeLayerBit();
}

// Each stage needs the one before. Without a face no top is sought, and without a top neither room
// nor far edge is, so their flags stay false.
ObstacleHitData EnvironmentScanner::ObstacleCheck(bool performHeightCheck, float forwardOriginOffset) const {
  ObstacleHitData data;
  const Quat facing = LookRotation(forward());
  data.forwardHit = Physics::BoxCast(position() + kUp * forwardOriginOffset, {0.1f, 0.7f, 0.01f}, facing,
                                     forward(), obstacleCheckRange, ObstacleLayer);
  data.forwardHitFound = data.forwardHit.found;
  if (!data.forwardHitFound || !performHeightCheck) return data;

  data.heightHitFound = FindTop(data);
  if (!data.heightHitFound) return data;

  const Vec3 top = data.heightHit.point;
  // The box is centred 0.8 above the top, since one resting on the surface would count that
  // surface as an obstacle.
  data.hasSpace = !Physics::AnyInBox(top + kUp * 0.8f, {0.2f, 0.6f, 0.28f}, facing, ObstacleLayer);
  data.hasSpaceToVault =
      Physics::SphereCast(top + forward() * 0.5f + kUp * 0.6f, 0.1f, kDown, 1, ObstacleLayer).found;
  data.ledgeHitFound = FindFarEdge(data);
  return data;
}

bool EnvironmentScanner::FindTop(ObstacleHitData& data) const {
  const Vec3 face = data.forwardHit.point;
  Vec3 origin = face + kUp * heightRayLength;
  // This ray falls through the character's own position. With the face at 1 m and a ray length of
  // 4, casts start at 5 m, but a surface overhead at 3 m lowers that start to 3.
  const Hit ceiling = Physics::Raycast(WithY(position(), origin.y), kDown, heightRayLength, ObstacleLayer);
  if (ceiling && ceiling.point.y > face.y) origin.y = ceiling.point.y;

  // Four tries, from 0 to 0.45 m past the face, get beyond a sloped or rounded rim to a top
  // flatter than 45 degrees.
  for (int attempt = 0; attempt < 4; ++attempt, origin += forward() * 0.15f) {
    data.heightHit = Physics::SphereCast(origin, 0.2f, kDown, heightRayLength, ObstacleLayer);
    if (data.heightHit && Angle(data.heightHit.normal, kUp) < 45) return true;
  }
  return false;
}

// Walks along the top in steps of 0.4 m until the ground is missing or differs by 0.4 m in height.
// With level hits at 0, 0.4 and 0.8 m and a miss at 1.2, ledgeHit is the one at 0.8. An edge at
// the first sample does not count, nor does a top still level at the sixth, 2 m on.
bool EnvironmentScanner::FindFarEdge(ObstacleHitData& data) const {
  const Vec3 top = data.heightHit.point;
  data.ledgeHit = data.heightHit;
  Vec3 sample = top + kUp * 0.8f;
  for (int passed = 0; passed < 6; ++passed, sample += forward() * 0.4f) {
    if (Physics::AnyInSphere(sample, 0.4f, ObstacleLayer)) return false;
    const Hit below = Physics::SphereCast(sample, 0.3f, kDown, 2, ObstacleLayer);
    if (!below || std::abs(below.point.y - top.y) >= 0.4f) {
      return passed > 0 && !Physics::AnyInSphere(data.ledgeHit.point + kUp * 0.5f, 0.3f, ObstacleLayer);
    }
    data.ledgeHit = below;
  }
  return false;
}

bool EnvironmentScanner::DropLedgeCheck(Vec3, ClimbLedgeData& climbLedgeData) const {
  // The sphere starts a metre ahead, just below the feet, and comes back, because the face under
  // an edge looks away from the character.
  climbLedgeData.ledgeHit =
      Physics::SphereCast(position() + forward() + kDown * 0.1f, 0.1f, -forward(), 1.4f, LedgeLayer);
  return climbLedgeData.ledgeHit.found;
}

bool EnvironmentScanner::LedgeCheck(Vec3 moveDir, LedgeData& ledgeData) const {
  ledgeData = {};
  const Vec3 ahead = Normalized(OrForward(moveDir));
  const Hit face = Physics::Raycast(position() + ahead * 0.8f + kDown * 0.05f, -ahead, 1, ObstacleLayer);
  if (!face) return false;

  ledgeData.surfaceHit = face;
  ledgeData.surfaceHitFound = true;
  ledgeData.angle = Angle(forward(), face.normal);
  // How far the edge lies in front of the feet, measured level and square to the face.
  ledgeData.distance = Dot(Flat(face.point - position()), face.normal);
  const Hit ground =
      Physics::Raycast(position() + kUp * ledgeHeightThreshold + ahead, kDown, 2, ObstacleLayer);
  ledgeData.height = ground.distance;
  // The ray starts one threshold above the feet, so twice the threshold is a drop of one: at 1, a
  // distance of 2 means ground 1 m below. No ground at all is a ledge too.
  return !ground || ground.distance >= 2 * ledgeHeightThreshold;
}

Ref<SceneObject> EnvironmentScanner::ClimbLedgeCheck(Vec3 jumpDir) const {
  const Vec3 ahead = OrForward(jumpDir);
  return Physics::BoxCast(position() + kUp * 2.0f, {0.3f, 1, 0.01f}, LookRotation(ahead), ahead, 0.6f,
                          LedgeLayer)
      .object;
}

bool EnvironmentScanner::ClimbLedgeCheck(Vec3 dir, ClimbLedgeData& climbLedgeData) const {
  climbLedgeData = {};
  if (IsZero(dir)) return false;
  // Rays go up from 1 m to 3.1 m above the feet and stop at the first hit, so the lowest ledge
  // wins.
  for (int i = 0; i < 15 && !climbLedgeData.ledgeHit; ++i) {
    climbLedgeData.ledgeHit = Physics::Raycast(position() + kUp * (1 + 0.15f * i), dir, 1, LedgeLayer);
  }
  return climbLedgeData.ledgeHit.found;
}

JumpData EnvironmentScanner::FindPointToJump(Vec3 jumpDir, float forwardSpeed, float jumpHeight,
                                             bool checkClimb) {
  actions.clear();
  const Vec3 direction = alwaysUsePlayerForward ? forward() : Normalized(OrForward(jumpDir));
  return JumpSearch(*this, direction, checkClimb).Run(forwardSpeed, jumpHeight);
}

// A target 1 m up and 5 m away gives 1.4; one below the start counts as 0.07, so the apex stays
// above the start.
float EnvironmentScanner::getJumpHeight(float displacementY, Vec3 displacementXZ) {
  return std::max(displacementY, 0.07f) + 0.08f * Length(displacementXZ);
}

void EnvironmentScanner::ShowParabola(const std::vector<Vec3>&, Vec3) const {
  for (const Vec3 point : lastDetectedPoints) DrawAxis(point, 0.1f, kRed);
}

void EnvironmentScanner::DrawAxis(Vec3 pos, float r, Color color) {
  for (const Vec3 axis : {kRight, kUp, kForward}) DrawDebugLine(pos - axis * r, pos + axis * r, color);
}

void EnvironmentScanner::DrawBounds(const Bounds& b, float delay) {
  constexpr Color kLevel[] = {kBlue, kRed, {1, 0.92f, 0.016f}, {1, 0, 1}};
  constexpr Color kUpright[] = {kWhite, {0.5f, 0.5f, 0.5f}, kGreen, {0, 1, 1}};
  const Vec3 low = b.min(), high = b.max(), rise = kUp * b.size().y;
  const Vec3 floor[] = {low, {high.x, low.y, low.z}, WithY(high, low.y), {low.x, low.y, high.z}};
  for (int i = 0; i < 4; ++i) {
    const Vec3 from = floor[i], to = floor[(i + 1) % 4];
    DrawDebugLine(from, to, kLevel[i], delay);
    DrawDebugLine(from + rise, to + rise, kLevel[i], delay);
    DrawDebugLine(from, from + rise, kUpright[i], delay);
  }
}

}  // namespace Kelvo_ThirdPerson
