#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Mono sound.
struct AudioClip {
  std::string name;
  int sampleRate = 22050;
  std::vector<int16_t> samples;

  float length() const { return static_cast<float>(samples.size()) / sampleRate; }  // Seconds.
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// From a 16-bit PCM WAV file, its channels mixed down. Anything else is a fault and gives no clip.
AudioClipPtr ClipFromWav(std::string name, std::string_view bytes);

}  // namespace engine
