/*
 * Works out the values that shading needs for one eye: sun, ambient and fog colours, a plane that
 * measures fog, and the point lights that matter most there.
 */
#include "engine/render/gl/view_uniforms.h"

namespace engine::gl {
namespace {

std::vector<PointLight*> NearestLights(Vec3 point) {
  std::vector<PointLight*> lights = PointLight::All();
  // Sorts by distance to the edge of a light's reach: 30 metres off with range 25 scores 5 and
  // beats 12 metres off with range 4, which scores 8.
  std::ranges::stable_sort(
      lights, {}, [&](PointLight* light) { return Distance(light->position(), point) - light->range; });
  if (lights.size() > PointLight::kMostAtOnce) lights.resize(PointLight::kMostAtOnce);
  return lights;
}

}  // namespace

ViewUniforms::ViewUniforms(const Mat4& viewProjection, const Pose& eyePose, const Atmosphere& atmosphere)
    : viewProjection(viewProjection),
      eye(eyePose.position, 1),
      toSun(-Normalized(atmosphere.sunDirection), 0),
      sunColor(atmosphere.sunColor),
      ambientAbove(atmosphere.ambientAbove),
      ambientBelow(atmosphere.ambientBelow),
      fogColor(atmosphere.skyHorizon) {
  const Vec3 forward = eyePose.rotation * kForward;
  // The dot product with (point, 1) is 0 at fogStart and 1 at fogEnd, measured along the view
  // direction. From 20 to 120, a point 70 ahead gives 0.5.
  fogPlane = Vec4(forward, -Dot(forward, eyePose.position) - atmosphere.fogStart) /
             std::max(atmosphere.fogEnd - atmosphere.fogStart, 0.01f);
  for (const PointLight* light : NearestLights(eyePose.position)) {
    lightPlaces[lightCount.x] = Vec4(light->position(), 1 / std::max(light->range, 0.01f));
    lightColors[lightCount.x++] = light->color.Shaded(light->intensity);
  }
}

}  // namespace engine::gl
