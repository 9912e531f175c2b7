/*
 * The player's touch schedules the platform's disappearance, and a reset calls that off and shows
 * it again at rest.
 */
#include "game/modes/escape_run/progress/destroy.h"

#include "engine/physics/rigid_body.h"
#include "game/modes/escape_run/progress/prison_game_manager.h"

void destroy::OnCreate() {
  if (const auto run = PrisonGameManager::Instance()) run->RegisterRespawnObject(*this);
}

void destroy::OnCollisionEnter(const Collision& collision) {
  if (collision.object->tag == "Player") CallLater("DestroySelf", destroyDelay, [this] { DestroySelf(); });
}

void destroy::ResetObject() {
  // Otherwise a call left from before the reset would hide the platform again.
  CancelPendingDestroy();
  object().SetActive(true);
  if (const auto body = Get<RigidBody>()) body->velocity = body->angularVelocity = kZero;
}
