/*
 * Turns a bullet's first contact with a customer into a push and a burst, and picks the colour
 * that the sling shot gives its next bullet.
 */
#include "game/modes/crowd/gadgets/projectile.h"

#include "engine/scene/random.h"
#include "game/modes/crowd/customers/ai_character.h"
#include "game/modes/crowd/hub/game_manager.h"
#include "game/modes/crowd/items/interactable_item.h"

void Projectile::OnCollisionEnter(const Collision& collision) {
  const Ref<Orlesk::OnHit> part = Orlesk::OnHit::Of(collision.collider);
  // The flag is set only once a part has been found, so bouncing off a wall or floor first does
  // not use up the hit.
  if (!part || std::exchange(isCharacterCollide, true)) return;
  // The push points away from the player, not along the bullet's flight.
  const Vec3 direction = Normalized(part->position() - GameManager::instance->playerTransform->position());
  const bool inspected = part->aiCharacter->inSearchState;
  part->OnRaycastHit(direction, inspected ? 150 : 50, inspected, false, false);
  mainObject->SetActive(false);
  hitParticels->Play();
  Scatter(partsRigidBody);
}

void ProjectileMaterial::UpdateIndex() {
  const int count = static_cast<int>(materials.size());
  if (count == 0) return;
  // A step of 1 to count - 1 can't land on the same index: with 4 materials, index 3 and step 2
  // give 5 % 4 = 1.
  const int step = random && count > 2 ? Random().Range(1, count) : 1;
  currentMatrialIndex = (currentMatrialIndex + step) % count;
  duckMesh->SetMaterial(GetCurrentMaterail());
}
