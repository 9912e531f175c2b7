/*
 * Launches a copy of the current bullet template when enough time has passed since the last shot,
 * colours it from the ProjectileMaterial on the same object, and moves on to the next colour a
 * second later.
 */
#include "game/modes/crowd/gadgets/sling_shot.h"

#include "engine/input/input.h"
#include "game/modes/crowd/gadgets/projectile.h"

namespace Orlesk {

void SlingShot::OnStart() {
  m_audioSource = Get<AudioSource>();
  // Starting with the full wait already served lets the first shot go at once.
  timeSinceFire = fireWait;
  UpdateProjectileMaterial();
  SetBulletIndex(0);
}

void SlingShot::OnFrame() {
  timeSinceFire += Time::delta();
  // The key goes through Shoot like any other use, so the same wait applies.
  if (Input::DeviceKeyDown(KeyCode::F)) Shoot();
}

void SlingShot::SetBulletIndex(int index) {
  // An index outside the table leaves the current bullet as it was.
  if (index >= 0 && index < std::ssize(bullet)) currentBullet = bullet[index];
}

void SlingShot::Shoot() {
  if (timeSinceFire < fireWait) return;
  animator->SetTrigger("Shoot");
  if (m_audioSource) m_audioSource->PlayOneShot(shootAudioClip);
  const SceneObject& projectile = currentBullet->Copy(start->position(), start->rotation());
  Colour(projectile);
  projectile.Get<RigidBody>()->AddVelocity(projectile.forward() * bulletVelocity);
  timeSinceFire = 0;
}

void SlingShot::Colour(const SceneObject& projectile) {
  const Ref<ProjectileMaterial> colours = Get<ProjectileMaterial>();
  const Ref<MeshRenderer> renderer = projectile.GetInChildren<MeshRenderer>();
  if (!colours || !renderer) return;
  renderer->SetMaterial(colours->GetCurrentMaterail());
  // The delay is shorter than the default `fireWait`, so the next shot then finds the new colour
  // already chosen.
  CallLater("UpdateProjectileMaterial", 1, [this] { UpdateProjectileMaterial(); });
}

void SlingShot::UpdateProjectileMaterial() {
  if (const Ref<ProjectileMaterial> colours = Get<ProjectileMaterial>()) colours->UpdateIndex();
}

}  // namespace Orlesk
