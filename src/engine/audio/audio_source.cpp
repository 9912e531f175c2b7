/*
 * Turns calls on sources and listeners into edits of the shared Mixer's lists. A source holds
 * settings but no playback state: its voices point back to it, and its methods find them by that
 * pointer. Moving through the clip, and dropping voices that have finished, happens later in the
 * mixer.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"

namespace engine {
namespace {

std::vector<Voice>& Voices() { return Shared<Mixer>().voices; }

}  // namespace

void AudioSource::Play() {
  if (!isActiveAndEnabled()) return;
  const auto own = [this](const Voice& voice) { return voice.source.get() == this && !voice.oneShot; };
  // Only a paused voice of the current clip survives, to go on from its cursor; a playing one is
  // dropped, so a second Play starts the clip over.
  std::erase_if(Voices(),
                [&](const Voice& voice) { return own(voice) && !(voice.paused && voice.clip == clip); });
  // Resumes paused one-shots as well, since Pause stops both kinds.
  for (Voice& voice : Voices()) {
    if (voice.source.get() == this) voice.paused = false;
  }
  if (std::ranges::none_of(Voices(), own))
    Shared<Mixer>().Start({.clip = clip, .source = this, .oneShot = false});
}

void AudioSource::PlayOneShot(AudioClipPtr shot, float volumeScale) {
  if (!isActiveAndEnabled()) return;
  Shared<Mixer>().Start({.clip = std::move(shot), .source = this, .volumeScale = volumeScale});
}

void AudioSource::Pause() {
  for (Voice& voice : Voices()) {
    if (voice.source.get() == this) voice.paused = true;
  }
}

void AudioSource::Stop() {
  std::erase_if(Voices(), [this](const Voice& voice) { return voice.source.get() == this; });
}

bool AudioSource::isPlaying() const {
  return std::ranges::any_of(
      Voices(), [this](const Voice& voice) { return voice.source.get() == this && !voice.paused; });
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioListener::OnEnable() { Shared<Mixer>().listeners.emplace_back(this); }
// Removed by value from anywhere in the list, so when the hearing listener leaves, the one enabled
// before it hears again.
void AudioListener::OnDisable() { std::erase(Shared<Mixer>().listeners, Ref(this)); }

void PlayClip(AudioClipPtr clip, std::shared_ptr<AudioGroup> group, float volume) {
  Shared<Mixer>().Start({.clip = std::move(clip), .volumeScale = volume, .group = std::move(group)});
}

}  // namespace engine
