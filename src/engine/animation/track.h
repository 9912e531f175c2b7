#pragma once

#include <string>

#include "engine/animation/curve.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {

// Something of an object that a clip can animate, as four numbers that blend linearly.
struct Property {
  Vec4 (*read)(const SceneObject&) = nullptr;
  void (*write)(SceneObject&, Vec4) = nullptr;
};

// One property of one object through a clip. Key times are seconds.
struct Track {
  std::string target;  // The name of an object at any depth below the player's; empty for the player's own.
  Property property;
  CurveOf<Vec4> values;
};

// All local. While a state without the track plays, the property has the value it was built with.
Track PositionTrack(std::string target, const CurveOf<Vec3>& positions);
Track RotationTrack(std::string target, const CurveOf<Vec3>& eulerDegrees);  // May run past 360.
Track ScaleTrack(std::string target, const CurveOf<Vec3>& scales);
Track ActiveTrack(std::string target, const Curve& onAboveHalf);

// Animates the `color` field of the target's T.
template <class T>
Track ColorTrack(std::string target, std::initializer_list<CurveOf<Color>::Key> keys) {
  const Property color{[](const SceneObject& object) {
                         const Color now = object.Get<T>()->color;
                         return Vec4(now.r, now.g, now.b, now.a);
                       },
                       [](SceneObject& object, Vec4 v) {
                         object.Get<T>()->color = {v.x, v.y, v.z, v.w};
                       }};
  Track track{std::move(target), color};
  for (const auto& [time, c] : keys) track.values.keys.push_back({time, {c.r, c.g, c.b, c.a}});
  return track;
}

}  // namespace engine
