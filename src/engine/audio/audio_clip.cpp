/*
 * Decodes the bytes of a WAV file into mono samples. FindChunk gives views into the caller's
 * bytes, which ClipFromWav checks and then copies from, frame by frame.
 */
#include "engine/audio/audio_clip.h"

#include "engine/scene/log.h"

namespace engine {
namespace {

// The cast to an unsigned byte stops values from 0x80 up from spreading their sign over the higher
// bits. Bytes 0x22 0x56 give 0x5622, or 22050. The caller makes sure that the bytes exist.
uint32_t LittleEndian(std::string_view bytes, size_t at, size_t width) {
  uint32_t value = 0;
  for (size_t byte = 0; byte < width; ++byte)
    value |= uint32_t{static_cast<uint8_t>(bytes[at + byte])} << 8 * byte;
  return value;
}

// Empty when there is none. A chunk that claims more than the file holds gets what there is.
std::string_view FindChunk(std::string_view file, std::string_view id) {
  if (file.size() < 12 || !file.starts_with("RIFF") || file.substr(8, 4) != "WAVE") return {};
  for (size_t at = 12; at + 8 <= file.size();) {
    const size_t size = LittleEndian(file, at + 4, 4);
    if (file.substr(at, 4) == id) return file.substr(at + 8, size);
    // Chunks are padded to an even size, so one of 5 bytes takes 8 + 5 + 1 = 14.
    at += 8 + size + size % 2;
  }
  return {};
}

// Zero channels would keep the decoding loop from ever advancing, and a zero rate would be a
// divisor in the clip's length.
bool Is16BitPcm(std::string_view format) {
  return format.size() >= 16 && LittleEndian(format, 0, 2) == 1 && LittleEndian(format, 2, 2) > 0 &&
         LittleEndian(format, 4, 4) > 0 && LittleEndian(format, 14, 2) == 16;
}

}  // namespace

AudioClipPtr ClipFromWav(std::string name, std::string_view bytes) {
  const std::string_view format = FindChunk(bytes, "fmt "), data = FindChunk(bytes, "data");
  if (!Is16BitPcm(format) || data.empty()) {
    LogFault("The sound \"{}\" is not a 16-bit PCM WAV file", name);
    return nullptr;
  }
  const int channels = static_cast<int>(LittleEndian(format, 2, 2));
  AudioClip clip{std::move(name), static_cast<int>(LittleEndian(format, 4, 4))};
  // Takes one sample of each channel at a time and drops an incomplete frame at the end. Stereo
  // samples of 1000 and -500 become 250.
  for (size_t at = 0; at + 2 * channels <= data.size();) {
    int sum = 0;
    for (int channel = 0; channel < channels; ++channel, at += 2)
      sum += static_cast<int16_t>(LittleEndian(data, at, 2));
    clip.samples.push_back(static_cast<int16_t>(sum / channels));
  }
  return std::make_shared<const AudioClip>(std::move(clip));
}

}  // namespace engine
