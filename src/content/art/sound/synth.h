#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/random.h"
#include "game/component.h"

namespace content {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

struct Tone {
  Wave wave = Wave::Sine;
  float at = 0;  // Seconds into the sound.
  float seconds = 0.2f;
  float hertz = 440;   // For noise, the middle of its band.
  float endHertz = 0;  // It glides there; 0 holds the pitch.
  float volume = 1;
  float attack = 0.004f;  // Seconds.
  float decay = 4;        // How fast it dies away over its length; 0 holds it.
  float vibrato = 0;      // As a share of the pitch.
};

// The pitch `semitones` above middle C.
float NoteHertz(float semitones);

// Mixes tones into a clip. What runs past the end comes round to the start, so loops have no seam.
class Synth {
 public:
  Synth(std::string name, float seconds);

  Synth& Add(const Tone& tone);
  Synth& Echo(float delaySeconds, float gain);
  AudioClipPtr Finish(float peak = 0.7f);  // Scaled so that its loudest sample is `peak`.

 private:
  std::string name_;
  std::vector<float> samples_;
  RandomStream noise_;
};

// A one-shot just long enough for its tones.
AudioClipPtr MakeSound(std::string name, const std::vector<Tone>& tones, float peak = 0.7f);

}  // namespace content
