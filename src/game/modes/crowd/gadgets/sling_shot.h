/*
 * Declares the sling shot, a gun whose rate of fire is limited by a clock that OnFrame advances
 * and Shoot resets.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "game/modes/crowd/player/gun.h"

namespace Orlesk {

class SlingShot : public Gun {
 public:
  void OnStart() override;
  void OnFrame() override;
  void Shoot() override;
  void SetBulletIndex(int index) override;
  void UpdateProjectileMaterial();

  Ref<Animator> animator;
  std::vector<Ref<SceneObject>> bullet;  // Templates.
  Ref<SceneObject> start;
  Ref<Camera> rayCamera;
  Ref<LineRenderer> traj;
  // Least number of seconds between two shots.
  float fireWait = 2;
  // Speed given to a bullet along its own forward axis, which comes from the rotation of `start`.
  float bulletVelocity = 0;
  AudioClipPtr shootAudioClip;
  float timeSinceFire = 0;
  Ref<AudioSource> m_audioSource;
  // The template that Shoot copies. SetBulletIndex must have chosen one before the first shot.
  Ref<SceneObject> currentBullet;

 private:
  void Colour(const SceneObject& projectile);
};

}  // namespace Orlesk
