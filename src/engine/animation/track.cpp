/*
 * Builds tracks by pairing a reader and a writer for one property with its keys, widened to four
 * numbers so that a mixer can blend them all alike. The builders share VectorTrack, which carries
 * over the ease and the setting for the ends. The readers and writers capture nothing, as Property
 * holds plain function pointers.
 */
#include "engine/animation/track.h"

namespace engine {
namespace {

Track VectorTrack(std::string target, Property property, const CurveOf<Vec3>& values) {
  Track track{std::move(target), property};
  for (const auto& [time, value] : values.keys) track.values.keys.push_back({time, Vec4(value, 0)});
  track.values.ease = values.ease;
  track.values.restsAtEnds = values.restsAtEnds;
  return track;
}

// Brings angles near zero so that a blend goes the short way: 350 degrees reads as -10, and
// halfway to 0 is then -5 and not 175.
Vec4 ReadAngles(const SceneObject& object) {
  const Vec3 angles = object.localEulerAngles();
  return {DeltaAngle(0, angles.x), DeltaAngle(0, angles.y), DeltaAngle(0, angles.z), 0};
}

}  // namespace

Track PositionTrack(std::string target, const CurveOf<Vec3>& positions) {
  return VectorTrack(std::move(target),
                     {[](const SceneObject& object) { return Vec4(object.localPosition(), 0); },
                      [](SceneObject& object, Vec4 value) { object.SetLocalPosition(Vec3(value)); }},
                     positions);
}

Track RotationTrack(std::string target, const CurveOf<Vec3>& eulerDegrees) {
  return VectorTrack(
      std::move(target),
      {ReadAngles, [](SceneObject& object, Vec4 value) { object.SetLocalEulerAngles(Vec3(value)); }},
      eulerDegrees);
}

Track ScaleTrack(std::string target, const CurveOf<Vec3>& scales) {
  return VectorTrack(std::move(target),
                     {[](const SceneObject& object) { return Vec4(object.localScale(), 0); },
                      [](SceneObject& object, Vec4 value) { object.SetLocalScale(Vec3(value)); }},
                     scales);
}

Track ActiveTrack(std::string target, const Curve& onAboveHalf) {
  // Only the keys of the given curve are used; its ease is replaced by Hold, since being active
  // has no values in between.
  CurveOf<Vec3> values({}, Ease::Hold);
  for (const auto& [time, on] : onAboveHalf.keys) values.keys.push_back({time, Vec3(on)});
  // A blend of several clips can still give a fraction: 0.6 of on against 0.4 of off is on, while
  // exactly 0.5 is off.
  return VectorTrack(std::move(target),
                     {[](const SceneObject& object) { return Vec4(object.activeSelf()); },
                      [](SceneObject& object, Vec4 value) { object.SetActive(value.x > 0.5f); }},
                     values);
}

}  // namespace engine
