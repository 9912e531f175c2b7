/*
 * Plays the mixer's voices through OpenAL. OpenAudioOutput opens the default device and gives the
 * shared mixer a DeviceSpeakers, whose Play takes the full list of voices that should sound now.
 * Sources belong to voices and buffers to clips, so voices with the same clip share its samples.
 */
#include "engine/audio/audio_output.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdlib>
#include <map>

#include "engine/audio/mixer.h"
#include "engine/scene/log.h"

namespace engine {
namespace {

// Voices beyond this many get no source, but are tried again at each Play while they stay in the
// list.
constexpr size_t kMostVoices = 48;
constexpr float kMostGain = 16;  // The library's own ceiling; without it, a gain above 1 is cut to 1.

// Owns the device and the context it is given, and closes both.
class DeviceSpeakers : public Speakers {
 public:
  DeviceSpeakers(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
    // The calls that follow act on the current context, so this comes first.
    alcMakeContextCurrent(context_);
    alDistanceModel(AL_NONE);  // The mixer has already faded each voice by its distance.
  }

  // The order matters: OpenAL does not delete a buffer that a source still uses, a context should
  // not be current when destroyed, and a device does not close while it has contexts.
  ~DeviceSpeakers() override {
    for (const auto& [id, source] : sources_) alDeleteSources(1, &source);
    for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
  }

  void Play(std::span<const HeardVoice> voices) override {
    // Goes first so that the voices that ended make room for new ones.
    StopAllBut(voices);
    for (const HeardVoice& heard : voices) {
      if (const auto playing = sources_.find(heard.voice->id); playing != sources_.end()) {
        Shape(playing->second, heard);
      } else if (sources_.size() < kMostVoices) {
        Start(heard);
      }
    }
  }

 private:
  static void Shape(ALuint source, const HeardVoice& heard) {
    alSourcef(source, AL_GAIN, std::max(heard.gain, 0.0f));
    alSourcef(source, AL_PITCH, heard.voice->pitch());
    alSourcei(source, AL_LOOPING, heard.voice->loops());
    // The engine faces +z and OpenAL's listener -z, so z changes sign.
    alSource3f(source, AL_POSITION, heard.direction.x, heard.direction.y, -heard.direction.z);
  }

  void Start(const HeardVoice& heard) {
    ALuint& source = sources_[heard.voice->id];
    alGenSources(1, &source);
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(source, AL_MAX_GAIN, kMostGain);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(heard.voice->clip)));
    // The offset applies to the attached buffer, so it comes after it. Shape precedes the start,
    // or the first moment would sound with default gain and pitch.
    alSourcef(source, AL_SEC_OFFSET, heard.voice->cursor);
    Shape(source, heard);
    alSourcePlay(source);
  }

  // A source that has played out stays in the map while its voice is listed, which keeps Play from
  // starting it again.
  void StopAllBut(std::span<const HeardVoice> voices) {
    std::erase_if(sources_, [&](const auto& entry) {
      const auto same = [&](const HeardVoice& heard) { return heard.voice->id == entry.first; };
      if (std::ranges::any_of(voices, same)) return false;
      alDeleteSources(1, &entry.second);
      return true;
    });
    // A count of 1 means that only this map still holds the clip. Sources are removed first, as
    // they may be using the buffer.
    std::erase_if(buffers_, [](const auto& entry) {
      if (entry.first.use_count() > 1) return false;
      alDeleteBuffers(1, &entry.second);
      return true;
    });
  }

  ALuint BufferOf(const AudioClipPtr& clip) {
    ALuint& buffer = buffers_[clip];
    // A new map entry is 0, which OpenAL does not use as the name of a real buffer.
    if (buffer) return buffer;
    alGenBuffers(1, &buffer);
    const auto bytes = static_cast<ALsizei>(clip->samples.size() * sizeof(int16_t));
    alBufferData(buffer, AL_FORMAT_MONO16, clip->samples.data(), bytes, clip->sampleRate);
    return buffer;
  }

  ALCdevice* device_;
  ALCcontext* context_;
  std::map<uint64_t, ALuint> sources_;  // By voice.
  std::map<AudioClipPtr, ALuint> buffers_;
};

}  // namespace

bool OpenAudioOutput() {
  // The last 0 keeps a value that the user has already set.
  setenv("ALSOFT_LOGLEVEL", "0", 0);  // Without a device it would add its own complaints to our warning.
  ALCdevice* device = alcOpenDevice(nullptr);
  ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
  if (!context) {
    if (device) alcCloseDevice(device);
    LogWarning("No sound device: the game will be silent");
    return false;
  }
  Shared<Mixer>().speakers = std::make_unique<DeviceSpeakers>(device, context);
  return true;
}

}  // namespace engine
