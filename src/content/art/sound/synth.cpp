/*
 * Renders tones into a buffer of samples and packs them as a 16-bit clip. Each tone runs its own
 * oscillator, shaped by a glide, a decay and short fades at both ends, and is summed into the
 * buffer, wrapping at the end. An echo repeats what the buffer holds at that moment, so its place
 * among the added tones matters. Finishing scales the whole to the wanted peak, so volumes count
 * only relative to one another.
 */
#include "content/art/sound/synth.h"

namespace content {
namespace {

constexpr int kRate = 22050;
constexpr float kReleaseSeconds = 0.012f;  // A tone that stops dead clicks.
constexpr float kVibratoHertz = 6;

// Approximates a sine with a parabola, corrected to lie closer to the curve. A turn of 0.25 gives
// x = -0.5 and a result of 1. The turn must not be negative, since the cast drops the fraction
// towards zero.
float Sine(float turn) {
  const float x = 2 * (turn - static_cast<int>(turn)) - 1, parabola = 4 * x * (std::abs(x) - 1);
  return parabola * (0.775f + 0.225f * std::abs(parabola));
}

// A ramp with its drop rounded over one sample, which keeps high notes from aliasing.
float Saw(float turn, float step) {
  // At the drop both sides meet at 0: -1 + 1 just after it, 1 - 1 just before.
  const float after = turn / step - 1, before = (turn - 1) / step + 1;
  return 2 * turn - 1 + (turn < step ? after * after : turn > 1 - step ? -before * before : 0);
}

class Oscillator {
 public:
  Oscillator(Wave wave, RandomStream& noise) : wave_(wave), noise_(noise) {}

  // `step` is the share of a turn that passes in one sample, hertz over the sample rate.
  float Next(float step) {
    turn_ += step;
    turn_ -= static_cast<int>(turn_);
    switch (wave_) {
      case Wave::Sine: return Sine(turn_);
      case Wave::Triangle: return 4 * std::abs(turn_ - 0.5f) - 1;
      // Two saws half a turn apart leave a square of plus or minus 0.5, with both of its edges
      // rounded by Saw().
      case Wave::Square: return 0.5f * (Saw(turn_, step) - Saw(turn_ + (turn_ < 0.5f ? 0.5f : -0.5f), step));
      case Wave::Saw: return 0.6f * Saw(turn_, step);
      case Wave::Noise: break;
    }
    // The cap keeps the filters stable for high bands: 8000 Hz would give about 2.28.
    const float follow = std::min(2 * kPi * step, 0.9f);
    bright_ += follow * (noise_.Range(-1.0f, 1.0f) - bright_);
    // The second, slower filter holds what lies below the band; taking it away leaves the middle.
    dull_ += follow * 0.5f * (bright_ - dull_);
    // A narrow low band lets less noise through, so it is raised more.
    return (bright_ - dull_) * 1.6f / std::sqrt(follow);
  }

 private:
  Wave wave_;
  // Shared by the tones of one Synth, so that successive noises draw on different stretches of the
  // stream.
  RandomStream& noise_;
  float turn_ = 0, bright_ = 0, dull_ = 0;
};

}  // namespace

float NoteHertz(float semitones) { return 261.63f * std::exp2(semitones / 12); }

// Holds at least one sample, because Add() and Echo() take remainders by the length.
Synth::Synth(std::string name, float seconds)
    : name_(std::move(name)), samples_(std::max(RoundToInt(seconds * kRate), 1)) {}

Synth& Synth::Add(const Tone& tone) {
  const int count = RoundToInt(tone.seconds * kRate);
  // A constant ratio per sample, so the pitch glides by even musical intervals and arrives at
  // endHertz after `count` samples.
  const float glide = tone.endHertz > 0 ? std::pow(tone.endHertz / tone.hertz, 1.0f / count) : 1;
  // The level ends at volume * e^-decay, about 2% for a decay of 4. The extra sample in the attack
  // avoids dividing by zero when the attack is 0.
  const float fade = std::exp(-tone.decay / count), attack = tone.attack * kRate + 1;
  Oscillator oscillator(tone.wave, noise_);
  float step = tone.hertz / kRate, level = tone.volume;
  size_t at = RoundToInt(tone.at * kRate) % samples_.size();
  for (int i = 0; i < count; ++i, step *= glide, level *= fade) {
    const float edges = std::min({1.0f, i / attack, (count - i) / (kReleaseSeconds * kRate)});
    const float wobble = tone.vibrato > 0 ? 1 + tone.vibrato * Sine(i * kVibratoHertz / kRate) : 1;
    samples_[at] += oscillator.Next(step * wobble) * level * edges;
    if (++at == samples_.size()) at = 0;
  }
  return *this;
}

Synth& Synth::Echo(float delaySeconds, float gain) {
  // Works from a copy, so the echo is heard once and does not feed itself.
  std::vector<float> delayed = samples_;
  // Turns the copy to the right by the delay; its last samples come round to the start, as tones
  // do in Add().
  std::ranges::rotate(delayed, delayed.end() - RoundToInt(delaySeconds * kRate) % delayed.size());
  for (size_t i = 0; i < samples_.size(); ++i) samples_[i] += delayed[i] * gain;
  return *this;
}

AudioClipPtr Synth::Finish(float peak) {
  // Keeps the division below defined for a silent clip.
  float loudest = 1e-6f;
  for (const float sample : samples_) loudest = std::max(loudest, std::abs(sample));
  AudioClip clip{name_, kRate};
  clip.samples.reserve(samples_.size());
  // The peak may be at most 1, or the samples would not fit in 16 bits.
  for (const float sample : samples_)
    clip.samples.push_back(static_cast<int16_t>(sample / loudest * peak * 32767));
  return std::make_shared<const AudioClip>(std::move(clip));
}

AudioClipPtr MakeSound(std::string name, const std::vector<Tone>& tones, float peak) {
  float length = 0;
  for (const Tone& tone : tones) length = std::max(length, tone.at + tone.seconds);
  Synth synth(std::move(name), length);
  for (const Tone& tone : tones) synth.Add(tone);
  return synth.Finish(peak);
}

}  // namespace content
