/*
 * Recomputes the arc each frame from the gunpoint's pitch and writes it to the line renderer. The
 * points are local, with z forward and y up, so OnFrame first moves the object to the gunpoint and
 * turns it to the heading of the gunpoint's parent.
 */
#include "game/modes/crowd/gadgets/trajectory.h"

#include "engine/physics/queries.h"

namespace Orlesk {

void Trajectory::OnStart() {
  lr = Get<LineRenderer>();
  g = std::abs(Physics::kGravity.y);
}

void Trajectory::OnFrame() {
  const Vec3 own = object().eulerAngles();
  object().SetPose({gunpoint->position(), Euler(own.x, gunpoint->parent()->eulerAngles().y, own.z)});
  RenderArc();
}

void Trajectory::RenderArc() {
  // A positive pitch points down, hence the sign.
  angle = -gunpoint->eulerAngles().x;
  lr->points = CalculateArcPoints();
}

std::vector<Vec3> Trajectory::CalculateArcPoints() {
  rads = angle * kDegToRad;
  const float rise = velocity * std::sin(rads);
  const float height = gunpoint->parent()->position().y;
  // Level distance covered before falling by `height`. With velocity 10, 45 degrees, g 10 and
  // height 0: 0.707 * (7.07 + 7.07) = 10.
  const float distance = velocity * std::cos(rads) / g * (rise + std::sqrt(rise * rise + 2 * g * height));
  std::vector<Vec3> points;
  // Written as a negation so that NaN, from the root of a negative number, is caught too.
  if (!(distance > 0) || resolution < 1) return points;
  for (int i = 0; i <= resolution; ++i)
    points.push_back(CalculatePoint(static_cast<float>(i) / resolution, distance));
  return points;
}

Vec3 Trajectory::CalculatePoint(float t, float maxDist) const {
  const float x = t * maxDist;
  const float run = velocity * std::cos(rads);
  return {0, x * std::tan(rads) - g * x * x / (2 * run * run), x};
}

}  // namespace Orlesk
