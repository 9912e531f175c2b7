/*
 * Declares static helpers that draw a box, or the sweep of one, as debug lines. A Box stores four
 * front corners and derives the back ones by mirroring them through its centre.
 */
#pragma once

#include <array>

#include "engine/math/color.h"
#include "game/component.h"

namespace Kelvo_ThirdPerson {

// Debug lines for box-shaped queries.
struct BoxCastDebug {
  struct Box {
    Box(Vec3 origin, Vec3 halfExtents, Quat orientation = kIdentity);
    // Turns the box further from where it stands, about its own centre.
    void Rotate(Quat orientation);
    std::array<Vec3, 8> corners() const;  // In the world: round the front, then the same way round the back.

    // Offsets from `origin`, already turned; only corners() adds the origin.
    Vec3 localFrontTopLeft, localFrontTopRight, localFrontBottomLeft, localFrontBottomRight;
    Vec3 origin;
  };

  static void DrawBox(Vec3 origin, Vec3 halfExtents, Quat orientation, Color color);
  static void DrawBox(const Box& box, Color color);
  static void DrawBoxCastBox(Vec3 origin, Vec3 halfExtents, Quat orientation, Vec3 direction, float distance,
                             Color color);
  static void DrawBoxCastOnHit(Vec3 origin, Vec3 halfExtents, Quat orientation, Vec3 direction,
                               float hitInfoDistance, Color color);
  // Where a point ends up after travelling `hitInfoDistance` along `direction`, whatever that
  // vector's length.
  static Vec3 CastCenterOnCollision(Vec3 origin, Vec3 direction, float hitInfoDistance);
  static Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Quat rotation);
};

}  // namespace Kelvo_ThirdPerson
