/*
 * Converts between a rectangle's own units and its surface, and derives child and turned
 * placements. Turning lives in the unit vectors, so children inherit it.
 */
#include "engine/ui/ui_rect.h"

namespace engine {

// Solves for the shares of unitX and unitY by their determinant, which also holds for turned or
// unevenly scaled axes. The two must not be parallel or zero.
Vec2 Placement::ToLocal(Vec2 point) const {
  const Vec2 offset = point - origin;
  return Vec2(offset.x * unitY.y - offset.y * unitY.x, unitX.x * offset.y - unitX.y * offset.x) /
         (unitX.x * unitY.y - unitX.y * unitY.x);
}

bool Placement::Contains(Vec2 point) const {
  const Vec2 local = ToLocal(point);
  return local.x >= 0 && local.y >= 0 && local.x <= size.x && local.y <= size.y;
}

Placement Placement::Child(const Box& box) const {
  const Vec2 span = (box.anchorHigh - box.anchorLow) * size;
  // A Fill with inset 10 in a parent 200 wide has size -20, so its left edge lands at 0 + 20 * 0.5
  // = 10 and its width is 200 - 20 = 180.
  return {ToSurface(box.anchorLow * size + box.offset - box.size * box.pivot), unitX, unitY, span + box.size};
}

Placement Placement::Turned(Vec2 pivot, Vec2 scale, float degrees) const {
  const float cosine = std::cos(degrees * kDegToRad), sine = std::sin(degrees * kDegToRad);
  Placement turned{
      {}, (unitX * cosine + unitY * sine) * scale.x, (unitY * cosine - unitX * sine) * scale.y, size};
  // The origin is still zero here, so the subtraction shifts the result until the pivot lies where
  // it lay before.
  turned.origin = ToSurface(pivot * size) - turned.ToSurface(pivot * size);
  return turned;
}

}  // namespace engine
