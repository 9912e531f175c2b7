/*
 * Plays sound by three routes: numbered effects on a pool of sources, one-shot clips on
 * mainSource, and music on a looping source that can be paused and have its pitch ramped. The pool
 * is made in OnStart, so effects asked for earlier are silent. The free PlayEffect forwards to the
 * one instance, which is the first manager created.
 */
#include "game/modes/crowd/sound/sound_manager.h"

#include <algorithm>

void SoundManager::OnCreate() {
  // A later manager destroys its own object and leaves the first in place.
  if (instance) return object().Destroy();
  instance = this;
}

void SoundManager::OnStart() {
  mainSource = Get<AudioSource>();
  if (loopingAudioSource) originalPitch = loopingAudioSource->pitch;
  for (int i = 0; i < poolSize; ++i) {
    AudioSource& source = object().AddChild(Format("SFX_AudioSource_{}", i)).Add<AudioSource>();
    source.group = sfxMixerGroup;
    effectSources.push_back(source);
  }
}

void SoundManager::PlayEffect(int index) {
  if (index < 0 || index >= std::ssize(effectClips) || effectSources.empty()) return;
  const auto idle = std::ranges::find_if(effectSources, [](auto& source) { return !source->isPlaying(); });
  // When all sources are busy the first is cut off: with a pool of 5, a sixth overlapping effect
  // replaces the one on source 0.
  AudioSource& source = idle == effectSources.end() ? *effectSources.front() : **idle;
  source.Stop();
  source.clip = effectClips[index];
  source.Play();
}

void SoundManager::PlaySound(AudioClipPtr clip) {
  if (clip && mainSource) mainSource->PlayOneShot(std::move(clip));
}

void SoundManager::SetVolume(Ref<AudioSource> source, float value) {
  if (source) source->volume = Clamp01(value);
}

void SoundManager::Follow(Ref<Slider> slider, Ref<AudioSource> source) {
  if (source) SetVolume(source, slider->value());
}

void SoundManager::ToggleMusic() {
  if (!loopingAudioSource) return;
  isPlaying = !isPlaying;
  isPlaying ? loopingAudioSource->Play() : loopingAudioSource->Pause();
}

void SoundManager::RampPitchTo(float pitch) {
  if (!loopingAudioSource) return;
  // Two ramps would both write the pitch, so the old one is stopped. The new one starts from the
  // present pitch: turned round at 1.5, it goes on from 1.5 without a jump.
  pitchRamp_.Stop();
  pitchRamp_ = StartRoutine(PitchRamp(loopingAudioSource->pitch, pitch));
}

Routine SoundManager::PitchRamp(float from, float to) {
  for (float elapsed = 0; elapsed < lerpDuration;) {
    elapsed += Time::delta();
    loopingAudioSource->pitch = Lerp(from, to, elapsed / lerpDuration);
    co_await NextFrame();
  }
  // The last step can overshoot lerpDuration, so the end value is set exactly. This also covers a
  // duration of zero, where the loop never runs.
  loopingAudioSource->pitch = to;
}

void PlayEffect(int index) {
  if (SoundManager::instance) SoundManager::instance->PlayEffect(index);
}
