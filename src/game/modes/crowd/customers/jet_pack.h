#pragma once

#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "game/component.h"

// Carries a customer away: it climbs, turns a few times, and takes the customer out of the queue.
class JetPack : public Component {
 public:
  void OnEnable() override { count = 0; }
  void OnStart() override;
  void OnFrame() override;

  void Initilize(SceneObject& customer);
  void ChangeSoundToLoop() { PlaySound(jetPackLoop, true); }

  Ref<SceneObject> parent;  // Of the customer's hips.
  float accelerationMultiplyer = 1;
  float minAccelrationTime = 1;  // Of a straight climb.
  float maxAccelrationTime = 2;
  int minimumBreakes = 2;  // Turns.
  float destroyAfter = 10;
  AudioClipPtr jetPackStart, jetPackLoop;

  float acceleration = 0;  // The speed.
  Ref<RigidBody> rb;
  float waitTime = 0;
  float waitTimeThreshold = 0;
  float rotationTime = 0;
  bool isRotationGenerated = false;
  Vec3 oldEuler, newEuler;
  int count = 0;
  bool usingUpdate = false;
  Ref<SceneObject> m_charTransform;
  float destroyTime = 0;
  Ref<AudioSource> audioSource;

 private:
  void PlaySound(AudioClipPtr clip, bool loop);
  void Turn();
  void Climb();
  void EndFlight();
};
