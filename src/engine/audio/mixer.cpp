/*
 * Moves the voices' cursors once a frame, in the Present phase, then hands the speakers a fresh
 * list of what is heard. Time advances before the check for speakers, so clips end on time without
 * a device. A suspended world skips both steps.
 */
#include "engine/audio/mixer.h"

#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr float kLooseSoundMinDistance = 4;

}  // namespace

void Mixer::OnPhase(Phase phase) {
  if (phase != Phase::Present || World::Current().suspended()) return;
  Advance(Time::unscaledDelta());
  if (!speakers) return;
  // Entries point into `voices`, so the list is good only while that vector is unchanged.
  std::vector<HeardVoice> heard;
  for (const Voice& voice : voices) {
    if (!voice.paused) heard.push_back(Hear(voice));
  }
  speakers->Play(heard);
}

void Mixer::OnApplicationPause(bool paused) {
  // A frame that OnPhase skips sends no new list, so this empty one is what silences the voices.
  if (paused && speakers) speakers->Play({});
}

void Mixer::Start(Voice voice) {
  if (!voice.clip || voice.clip->samples.empty()) return;
  voice.id = ++lastId_;
  voices.push_back(std::move(voice));
}

void Mixer::Advance(float seconds) {
  for (Voice& voice : voices) {
    // The frame that starts a voice has already passed, so none of it counts.
    if (std::exchange(voice.begun, true) && !voice.paused) voice.cursor += seconds * voice.pitch();
    if (voice.loops()) voice.cursor = Repeat(voice.cursor, voice.clip->length());
  }
  std::erase_if(voices, [](const Voice& voice) { return voice.cursor >= voice.clip->length(); });
}

HeardVoice Mixer::Hear(const Voice& voice) const {
  const AudioSource* source = voice.source.get();
  const std::shared_ptr<AudioGroup>& group = source ? source->group : voice.group;
  const float gain = voice.volumeScale * (source ? source->volume : 1) * (group ? group->gain() : 1);
  if (listeners.empty() || !(source ? source->spatial : voice.spatial)) return {&voice, gain, kZero};
  const Vec3 offset =
      listeners.back()->object().pose().InverseTransformPoint(source ? source->position() : voice.position);
  const float near = std::max(source ? source->minDistance : kLooseSoundMinDistance, 0.01f);
  // Full gain up to `near`, then falling as one over the distance: with `near` 3 and a distance of
  // 6, the gain is halved. The floor of 0.01 keeps the divisor above zero.
  return {&voice, gain * near / std::max(Length(offset), near), Normalized(offset)};
}

}  // namespace engine
