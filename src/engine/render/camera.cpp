/*
 * Chooses the main camera and converts between pixels and the world. Rays are built straight from
 * the field of view or the orthographic size, while points go through the view and projection
 * matrix, so the two must agree on aspect and on a left-handed space with z forward.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/device/screen.h"
#include "engine/render/texture.h"

namespace engine {

Ref<Camera> Camera::Main() {
  Camera* main = nullptr;
  for (Camera* camera : All()) {
    // A tagged camera replaces whatever was found before it; an untagged one counts only while
    // nothing has been found. Without either the result is null.
    if (camera->object().tag == "MainCamera" || (!main && !camera->target)) main = camera;
  }
  return main;
}

Vec2 Camera::pixelSize() const { return target ? Vec2(target->width, target->height) : Screen().size(); }

float Camera::aspect() const { return pixelSize().x / pixelSize().y; }

Ray Camera::ScreenPointToRay(Vec2 point) const {
  // From pixels to -1 to 1, with x widened by the aspect: in a picture of 1600 by 900, the point
  // (1600, 450) gives (1.78, 0).
  const Vec2 across = (point / pixelSize() * 2.0f - 1.0f) * Vec2(aspect(), 1);
  const Pose& eye = object().pose();
  if (orthographicSize > 0) return {eye.TransformPoint({across * orthographicSize, nearClip}), forward()};
  const Vec3 atOneMetre(across * std::tan(fieldOfView * kDegToRad / 2), 1);
  // The vector has a z of 1, so multiplying it by the near clip lands exactly on the near plane.
  return {eye.TransformPoint(atOneMetre * nearClip), eye.rotation * Normalized(atOneMetre)};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
  const Vec4 clip = ViewProjection(aspect()) * Vec4(point, 1);
  // A w of 0 cannot be divided by; such a point is reported at the centre of the picture.
  const Vec2 across = clip.w == 0 ? Vec2{} : Vec2(clip) / clip.w;
  return {(across + 1.0f) * 0.5f * pixelSize(), Dot(point - position(), forward())};
}

Mat4 Camera::ViewProjection(float aspect) const {
  const Pose toEye = Inverse(object().pose());
  const float top = orthographicSize;
  const Mat4 projection = top > 0 ? glm::orthoLH_NO(-top * aspect, top * aspect, -top, top, nearClip, farClip)
                                  : glm::perspectiveLH_NO(fieldOfView * kDegToRad, aspect, nearClip, farClip);
  return projection * MakeMatrix(toEye.position, toEye.rotation);
}

}  // namespace engine
