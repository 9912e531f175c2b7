#include "content/art/sound/limiter.h"

#include <array>
#include <cmath>
#include <deque>

#include "content/art/sound/mix.h"

namespace content {
namespace {

constexpr float kLookAheadSeconds = 0.002f;  // The gain is down by the time the peak arrives.
constexpr float kReleaseSeconds = 0.06f;     // Shorter pumps audibly.
constexpr int kTaps = 4;                     // On each side of a point between samples.
constexpr int kBetween = 4;                  // Points looked at from one sample to the next.

// Windowed-sinc weights for the points between two samples: the same for every sample, so worked out once.
using Weights = std::array<std::array<float, 2 * kTaps>, kBetween - 1>;
Weights BetweenWeights() {
  Weights weights{};
  for (int step = 1; step < kBetween; ++step) {
    const float offset = static_cast<float>(step) / kBetween;
    for (int tap = 1 - kTaps; tap <= kTaps; ++tap) {
      const float x = tap - offset, window = 0.5f + 0.5f * std::cos(kPi * x / (kTaps + 1));
      weights[step - 1][tap + kTaps - 1] = std::sin(kPi * x) / (kPi * x) * window;
    }
  }
  return weights;
}

// The highest that the signal swings from each sample to the next, samples included. A played signal is
// smooth between its samples and can overshoot them by decibels.
std::vector<float> Peaks(const std::vector<float>& signal) {
  static const Weights kWeights = BetweenWeights();
  const auto at = [&](ptrdiff_t i) { return i >= 0 && i < std::ssize(signal) ? signal[i] : 0.0f; };
  std::vector<float> peaks(signal.size());
  for (ptrdiff_t i = 0; i < std::ssize(signal); ++i) {
    peaks[i] = std::abs(signal[i]);
    for (const auto& weights : kWeights) {
      float value = 0;
      for (int tap = 1 - kTaps; tap <= kTaps; ++tap) value += at(i + tap) * weights[tap + kTaps - 1];
      peaks[i] = std::max(peaks[i], std::abs(value));
    }
  }
  return peaks;
}

// At each sample, the least gain that any peak within the look-ahead needs.
std::vector<float> NeededGains(const std::vector<float>& signal, float ceiling, size_t lookAhead) {
  const std::vector<float> peaks = Peaks(signal);
  std::vector<float> needed(signal.size());
  std::deque<size_t> least;  // Indices with rising needs: the front is the window's least.
  const auto need = [&](size_t i) { return std::min(1.0f, ceiling / std::max(peaks[i], 1e-9f)); };
  for (size_t i = signal.size(); i-- > 0;) {
    while (!least.empty() && need(least.back()) >= need(i)) least.pop_back();
    least.push_back(i);
    if (least.front() > i + lookAhead) least.pop_front();
    needed[i] = need(least.front());
  }
  return needed;
}

// The gain only falls to what is needed, and eases back in both directions.
void Smooth(std::vector<float>& gains, float attack, float release) {
  for (size_t i = 1; i < gains.size(); ++i)
    gains[i] = std::min(gains[i], gains[i - 1] + (1 - gains[i - 1]) * release);
  for (size_t i = gains.size() - 1; i-- > 0;)
    gains[i] = std::min(gains[i], gains[i + 1] + (1 - gains[i + 1]) * attack);
}

}  // namespace

AudioClipPtr Limited(const AudioClip& clip, float gainDb, float ceilingDb) {
  const float gain = mix::Gain(gainDb) / 32768;
  std::vector<float> signal;
  signal.reserve(clip.samples.size());
  for (const int16_t sample : clip.samples) signal.push_back(sample * gain);
  const auto lookAhead = static_cast<size_t>(kLookAheadSeconds * clip.sampleRate);
  std::vector<float> gains = NeededGains(signal, mix::Gain(ceilingDb), lookAhead);
  Smooth(gains, 1.0f / (lookAhead + 1), 1 / (kReleaseSeconds * clip.sampleRate));
  AudioClip limited{clip.name, clip.sampleRate};
  limited.samples.reserve(signal.size());
  for (size_t i = 0; i < signal.size(); ++i)
    limited.samples.push_back(
        static_cast<int16_t>(std::lround(Clamp(signal[i] * gains[i], -1.0f, 1.0f) * 32767)));
  return std::make_shared<const AudioClip>(std::move(limited));
}

}  // namespace content
