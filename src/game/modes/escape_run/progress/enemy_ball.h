#pragma once

#include "engine/physics/contact_listener.h"
#include "game/component.h"

// Brings the scene's balls back: a ball that is switched off cannot run a routine of its own.
class EnemyBallRespawner : public Component {
 public:
  void DespawnAndRespawn(Ref<SceneObject> ball, Vec3 pointA, float delay) {
    StartRoutine(RespawnRoutine(ball, pointA, delay));
  }
  Routine RespawnRoutine(Ref<SceneObject> ball, Vec3 pointA, float delay);
};

// Rolls from A to B again and again, and sends the player it touches back to the checkpoint.
class EnemyBall : public Component, public ContactListener {
 public:
  void OnStart() override;
  void OnFrame() override;
  void OnCollisionEnter(const Collision& collision) override;

  Ref<SceneObject> pointA, pointB;
  float speed = 3;
  float respawnDelay = 1;

 private:
  Vec3 target;
  Ref<EnemyBallRespawner> respawner;
};
