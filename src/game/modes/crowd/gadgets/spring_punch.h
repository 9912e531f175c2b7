#pragma once

#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "game/modes/crowd/gadgets/collider_events.h"
#include "game/modes/crowd/player/gun.h"

// A glove on a spring. It knocks down a customer who is being inspected; any other only flinches.
class SpringPunch : public Gun {
 public:
  void OnStart() override;
  void OnFrame() override;
  void Shoot() override;
  void OnPunchCollisionEnter(Collider& other);

  Ref<ColliderEvents> colliderEvents;  // On the glove's trigger.
  std::string punchAnimationName = "SpringPunch";
  float HitForce = 75;
  Ref<ClipPlayer> m_animation;
  float time = 0;
  bool readyToShoot = true;
  float animationTime = 0;
  Ref<AudioSource> audioSource;

 private:
  void SetPunching(bool punching);
};
