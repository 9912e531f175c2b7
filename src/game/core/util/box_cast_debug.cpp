/*
 * Draws boxes and box casts as debug lines. The overloads that take a centre and half extents
 * build a Box, whose eight corners are then joined by edges. A cast is drawn as the box at its
 * start, the box at its end and a line between each pair of matching corners.
 */
#include "game/core/util/box_cast_debug.h"

#include "engine/render/debug_lines.h"

namespace Kelvo_ThirdPerson {

// The front is the face at negative z: half extents of (1, 2, 3) put its top left corner at (-1,
// 2, -3) before the turn.
BoxCastDebug::Box::Box(Vec3 origin, Vec3 halfExtents, Quat orientation)
    : localFrontTopLeft(halfExtents * Vec3{-1, 1, -1}),
      localFrontTopRight(halfExtents * Vec3{1, 1, -1}),
      localFrontBottomLeft(-halfExtents),
      localFrontBottomRight(halfExtents * Vec3{1, -1, -1}),
      origin(origin) {
  Rotate(orientation);
}

void BoxCastDebug::Box::Rotate(Quat orientation) {
  // The corners are offsets from the centre, so they turn about zero and the origin stays put. A
  // second call adds its turn to the first.
  for (Vec3* corner :
       {&localFrontTopLeft, &localFrontTopRight, &localFrontBottomLeft, &localFrontBottomRight}) {
    *corner = RotatePointAroundPivot(*corner, kZero, orientation);
  }
}

// Each back corner lies opposite a front one, however the box is turned.
std::array<Vec3, 8> BoxCastDebug::Box::corners() const {
  // Entry i + 4 lies straight behind entry i, which DrawBox relies on to join front and back.
  return {origin + localFrontTopLeft,    origin + localFrontTopRight,    origin + localFrontBottomRight,
          origin + localFrontBottomLeft, origin - localFrontBottomRight, origin - localFrontBottomLeft,
          origin - localFrontTopLeft,    origin - localFrontTopRight};
}

void BoxCastDebug::DrawBox(Vec3 origin, Vec3 halfExtents, Quat orientation, Color color) {
  DrawBox(Box(origin, halfExtents, orientation), color);
}

void BoxCastDebug::DrawBox(const Box& box, Color color) {
  const std::array<Vec3, 8> corners = box.corners();
  for (int i = 0; i < 4; ++i) {
    // Wraps round to close each face: the last pass joins 3 to 0, 7 to 4 and 3 to 7, which
    // completes the twelve edges.
    const int next = (i + 1) % 4;
    DrawDebugLine(corners[i], corners[next], color);
    DrawDebugLine(corners[i + 4], corners[next + 4], color);
    DrawDebugLine(corners[i], corners[i + 4], color);
  }
}

void BoxCastDebug::DrawBoxCastBox(Vec3 origin, Vec3 halfExtents, Quat orientation, Vec3 direction,
                                  float distance, Color color) {
  const Box start(origin, halfExtents, orientation);
  DrawBox(start, color);
  DrawBoxCastOnHit(origin, halfExtents, orientation, direction, distance, color);
  // The box does not turn on its way, so each corner moves by the same offset as the centre.
  for (const Vec3 corner : start.corners())
    DrawDebugLine(corner, CastCenterOnCollision(corner, direction, distance), color);
}

void BoxCastDebug::DrawBoxCastOnHit(Vec3 origin, Vec3 halfExtents, Quat orientation, Vec3 direction,
                                    float hitInfoDistance, Color color) {
  DrawBox(CastCenterOnCollision(origin, direction, hitInfoDistance), halfExtents, orientation, color);
}

Vec3 BoxCastDebug::CastCenterOnCollision(Vec3 origin, Vec3 direction, float hitInfoDistance) {
  // Normalized, so the length of the direction does not matter: (0, 0, 2) with a distance of 3
  // moves 3 along z, not 6.
  return origin + Normalized(direction) * hitInfoDistance;
}

Vec3 BoxCastDebug::RotatePointAroundPivot(Vec3 point, Vec3 pivot, Quat rotation) {
  return pivot + rotation * (point - pivot);
}

}  // namespace Kelvo_ThirdPerson
