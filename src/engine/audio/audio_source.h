#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

// A volume shared by the sources routed to it. Groups nest: a bus feeds the master.
struct AudioGroup {
  float volume = 1;  // May be above 1.
  std::shared_ptr<AudioGroup> parent;

  // Its volume through every parent.
  float gain() const { return parent ? volume * parent->gain() : volume; }
};

// Plays clips from its object's position. Playback follows the engine's real-time clock, whatever the time
// scale and with or without a sound device, and waits while the world is suspended. Disabling stops it.
class AudioSource : public Component {
 public:
  AudioClipPtr clip;
  bool loop = false;
  bool playOnEnable = false;
  float volume = 1;
  float pitch = 1;
  bool spatial = false;   // Panned and faded by where the listener is.
  float minDistance = 3;  // A spatial source is at full volume within this many metres.
  std::shared_ptr<AudioGroup> group;

  void Play();  // `clip` from its start, or from where it was paused.
  void PlayOneShot(AudioClipPtr shot, float volumeScale = 1);  // Over whatever else is playing.
  void Pause();
  void Stop();             // One-shots too.
  bool isPlaying() const;  // One-shots count.

  void OnEnable() override;
  void OnDisable() override;
};

// The ears. The one enabled last hears; with none, spatial sources play as if they were not.
class AudioListener : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

// A plain one-shot that needs no object and outlasts the scene, heard through `group`.
void PlayClip(AudioClipPtr clip, std::shared_ptr<AudioGroup> group, float volume = 1);

}  // namespace engine
