#pragma once

#include <span>

#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"

namespace engine {

// One clip being played.
struct Voice {
  AudioClipPtr clip;
  Ref<AudioSource> source;  // Empty for a sound that belongs to no object.
  bool oneShot = true;
  float volumeScale = 1;
  std::shared_ptr<AudioGroup> group;  // For a sound of no object; a source's own group serves the rest.
  bool spatial = false;
  Vec3 position;
  uint64_t id = 0;
  float cursor = 0;  // Seconds into the clip.
  bool begun = false;
  bool paused = false;

  bool loops() const { return !oneShot && source && source->loop; }
  float pitch() const { return source ? std::max(source->pitch, 0.0f) : 1; }
};

// How a voice sounds to the listener.
struct HeardVoice {
  const Voice* voice;
  float gain;
  Vec3 direction;  // In the listener's frame; zero for a sound that comes from nowhere.
};

class Speakers {
 public:
  virtual ~Speakers() = default;

  virtual void Play(std::span<const HeardVoice> voices) = 0;  // Whatever is not listed falls silent.
};

// Keeps every voice's place by the engine's clock, and tells the speakers, if any.
class Mixer : public System {
 public:
  void OnPhase(Phase phase) override;
  void OnApplicationPause(bool paused) override;

  void Start(Voice voice);

  std::vector<Voice> voices;
  std::vector<Ref<AudioListener>> listeners;
  std::unique_ptr<Speakers> speakers;

 private:
  void Advance(float seconds);
  HeardVoice Hear(const Voice& voice) const;

  uint64_t lastId_ = 0;
};

}  // namespace engine
