/*
 * Small per-frame behaviours turn objects toward the player or camera, or scroll a texture.
 */
#include "game/modes/escape_run/extras/scene_props.h"

void LookAtPlayerOptimized::AfterFrame() {
  if (!player) return;
  timer += Time::delta();
  if (timer < updateInterval) return;
  timer = 0;
  const Vec3 toPlayer = Flat(player->position() - position());
  if (SqrLength(toPlayer) < 0.001f) return;
  const Quat facing = LookRotation(toPlayer);
  // Smaller differences are left alone, which avoids constant tiny corrections.
  if (Angle(rotation(), facing) >= minAngleToRotate)
    object().SetRotation(Slerp(rotation(), facing, rotationSpeed * Time::delta()));
}

void CameraFacing::OnFrame() {
  // Aiming at the camera's place but at this object's own height keeps it from tilting.
  if (cameraToLookAt) object().LookAt(WithY(cameraToLookAt->position(), position().y));
}

void FaceCamera::OnFrame() {
  if (frameCounter++ % 3 != 0) return;
  if (const auto camera = Camera::Main()) object().LookAt(camera->position());
}

void AcidMovement::OnFrame() {
  offset += Vec2(scrollSpeedX, scrollSpeedY) * Time::delta();
  // Set on the renderer's own material, so others sharing it do not scroll.
  rend->ownMaterial()->textureOffset = offset;
}
