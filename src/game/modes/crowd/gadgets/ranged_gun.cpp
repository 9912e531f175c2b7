/*
 * Switches particles, laser and sound together through SetBeam. While the beam is on and
 * `useRaycast` is set, each frame casts through the view's centre, turns the water towards the
 * point met and tells the customer's part there.
 */
#include "game/modes/crowd/gadgets/ranged_gun.h"

#include "game/modes/crowd/player/player_detection.h"

void RangedGun::OnStart() {
  audioSource = Get<AudioSource>();
  SetBeam(false);
}

void RangedGun::SetBeam(bool on) {
  isUsing = on;
  if (water) on ? water->Play() : water->Stop();
  if (Laser) Laser->SetActive(on);
  if (audioSource) on ? audioSource->Play() : audioSource->Stop();
}

void RangedGun::OnFrame() {
  if (!isUsing || !useRaycast) return;
  hit = CastThroughCentre(*playerCamera, 500, kDefaultQueryLayers);
  if (hit && water) water->object().LookAt(hit.point);
  if (const Ref<Orlesk::OnHit> part = Orlesk::OnHit::Of(hit.collider)) part->OnToolRaycast();
}
