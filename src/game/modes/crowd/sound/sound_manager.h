/*
 * Gives other code one place to ask for effects, clips, clicks and music control. Effects are
 * asked for by number, and the number is an index into effectClips, so constants and clip list
 * must change together. The two pitch calls share a single ramp, and the later call replaces the
 * earlier.
 */
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/controls.h"
#include "game/component.h"

// Places in SoundManager::effectClips. A held weapon names its own.
namespace Effect {
constexpr int kHeavyHit = 0;
constexpr int kSlap = 1;
constexpr int kSwing = 2;
constexpr int kScannerBlink = 3;
constexpr int kStamp = 4;
constexpr int kPunch = 5;
constexpr int kSale = 6;
// The numbering skips 7 before this and 9 to 12 after it. Closing the gaps would point the later
// names at other clips.
constexpr int kShatter = 8;
constexpr int kStartle = 13;
constexpr int kMissileLaunch = 14;
constexpr int kBodyFall = 15;
}  // namespace Effect

// The club's music, and its effects, which share a fixed pool of sources.
class SoundManager : public Component {
 public:
  static inline Ref<SoundManager> instance;

  void OnCreate() override;
  void OnStart() override;

  void PlayEffect(int index);
  void PlaySound(AudioClipPtr clip);
  void PlayClick() { PlaySound(btnClickSfx); }
  // Does nothing for a null source, and keeps the volume within 0 to 1, so 1.3 becomes 1.
  static void SetVolume(Ref<AudioSource> source, float value);

  void ToggleMusic();
  void LerpPitchUp() { RampPitchTo(targetPitch); }
  void LerpPitchDown() { RampPitchTo(originalPitch); }
  void OnMusicSliderChanged() { Follow(musicLoopSlider, loopingAudioSource); }
  void OnSoundSliderChanged() { Follow(soundVolSlider, mainSource); }

  Ref<AudioSource> loopingAudioSource;
  float originalPitch = 1;
  float targetPitch = 2;
  float lerpDuration = 1;
  // Starts as true, so the first ToggleMusic pauses.
  bool isPlaying = true;

  // Taken from this component's own object in OnStart, which overwrites an earlier value.
  Ref<AudioSource> mainSource;
  AudioClipPtr btnClickSfx;
  Ref<Slider> musicLoopSlider;
  Ref<Slider> soundVolSlider;

  std::vector<AudioClipPtr> effectClips;
  // Read once, in OnStart; a later change adds no sources.
  int poolSize = 5;
  std::shared_ptr<AudioGroup> sfxMixerGroup;
  std::vector<Ref<AudioSource>> effectSources;

 private:
  static void Follow(Ref<Slider> slider, Ref<AudioSource> source);
  void RampPitchTo(float pitch);
  Routine PitchRamp(float from, float to);

  // Kept so that a new ramp can stop the one still running.
  RoutineHandle pitchRamp_;
};

// Silent in a scene that has no sound manager.
void PlayEffect(int index);
