#pragma once

#include "engine/audio/audio_source.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "game/modes/crowd/player/gun.h"

// A beam that Use switches on and off. It washes the faces that it meets.
class RangedGun : public Gun {
 public:
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override { isUsing = false; }
  void Shoot() override { SetBeam(!isUsing); }

  Ref<ParticleSystem> water;
  Ref<SceneObject> Laser;
  bool isUsing = false;
  bool useRaycast = false;
  Ref<Camera> playerCamera;
  Ref<AudioSource> audioSource;
  Hit hit;

 private:
  void SetBeam(bool on);
};
