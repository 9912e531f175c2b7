/*
 * Moves the figure's dissolve towards a wanted value, at a rate that takes 0.2 seconds from 0 to
 * 1, and writes it to all its materials. The wanted value is 0 without a main camera that has a
 * CameraController.
 */
#include "game/core/camera/see_through.h"

#include "game/core/camera/camera_controller.h"

namespace Kelvo_ThirdPerson {
namespace {

constexpr float kHeight = 1.8f;
constexpr float kGhost = 0.75f;  // The dissolve of a figure that hides the player.
constexpr float kFadeSeconds = 0.2f;

}  // namespace

void SeeThrough::AfterFrame() {
  const float wanted = WantedDissolve();
  if (wanted == dissolve) return;
  dissolve = MoveTowards(dissolve, wanted, Time::delta() / kFadeSeconds);
  for (int i = 0; i < figure->materialCount(); ++i) figure->ownMaterial(i)->dissolve = dissolve;
}

float SeeThrough::WantedDissolve() const {
  const Ref<Camera> camera = Camera::Main();
  const Ref<CameraController> orbit = camera ? camera->Get<CameraController>() : nullptr;
  if (!orbit) return 0;
  const Vec3 eye = camera->position(), player = orbit->followTarget->position() + kUp * (kHeight / 2);
  const float range = Distance(eye, player);
  // How far along the line from eye to player the figure's middle lies. It is negative behind the
  // camera.
  const float depth = Dot(position() + kUp * (kHeight / 2) - eye, Normalized(player - eye));
  const bool hides =
      depth < range - 0.4f && DistanceTo(MoveTowards(eye, player, std::max(depth, 0.0f))) < 0.6f;
  // The stronger wish wins. At 0.9 from the eye the second is 0.5, so a hiding figure keeps 0.75;
  // at 0.6 it is 1.
  return std::max(hides ? kGhost : 0, InverseLerp(1.2f, 0.6f, DistanceTo(eye)));
}

float SeeThrough::DistanceTo(Vec3 point) const {
  return Distance(point, position() + kUp * Clamp(point.y - position().y, 0, kHeight));
}

}  // namespace Kelvo_ThirdPerson
