#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "game/modes/crowd/player/player_detection.h"

// One blast shakes the view and startles whoever stands close in front. In toggle mode it only sounds.
class Trumpet : public Gun {
 public:
  void OnStart() override;
  void OnFrame() override;
  void Shoot() override;

  Ref<ParticleSystem> target;
  bool isToogle = false;
  float shootTime = 1;
  Ref<AudioSource> audioSource;
  Ref<Orlesk::PlayerDetection> playerDetection;
  bool state = false;
  float waitTime = 0;
  bool isPlaing = false;

 private:
  void Sound(bool on);
};
