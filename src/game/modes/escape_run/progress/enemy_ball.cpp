/*
 * A ball moves toward B each frame and, once within 0.1 of it, hands itself to the scene's
 * respawner, which hides it, waits and shows it at A. Without a respawner it stays at B.
 */
#include "game/modes/escape_run/progress/enemy_ball.h"

#include "engine/scene/scenes.h"
#include "game/modes/escape_run/progress/prison_game_manager.h"

Routine EnemyBallRespawner::RespawnRoutine(Ref<SceneObject> ball, Vec3 pointA, float delay) {
  ball->SetActive(false);
  co_await WaitSeconds(delay);
  // Moved while still hidden, so it does not reappear beside B and ask for another respawn.
  ball->SetPosition(pointA);
  ball->SetActive(true);
}

void EnemyBall::OnStart() {
  if (pointA && pointB) target = pointB->position();
  respawner = Find<EnemyBallRespawner>();
}

void EnemyBall::OnFrame() {
  if (!pointA || !pointB) return;
  object().SetPosition(MoveTowards(position(), target, speed * Time::delta()));
  if (respawner && Distance(position(), pointB->position()) < 0.1f)
    respawner->DespawnAndRespawn(object(), pointA->position(), respawnDelay);
}

void EnemyBall::OnCollisionEnter(const Collision& collision) {
  const auto run = PrisonGameManager::Instance();
  if (run && collision.object->tag == "Player") run->RespawnPlayer();
}
