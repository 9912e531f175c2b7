#pragma once

#include "content/art/sound/mix.h"
#include "engine/audio/audio_source.h"
#include "game/component.h"

// Sounds that any scene may use. Each is made once.
namespace content::sounds {

AudioClipPtr Click();
AudioClipPtr Coins();
AudioClipPtr Chime();
AudioClipPtr Fanfare();
AudioClipPtr Failure();
AudioClipPtr Whoosh();
AudioClipPtr Thud();
AudioClipPtr TypingLoop();
AudioClipPtr RotorLoop();

}  // namespace content::sounds

namespace content {

// Each adds a child of `parent` with a source routed to `bus`.
AudioSource& AddSound(SceneObject& parent, AudioClipPtr clip, mix::Bus bus, float volume = 1);
AudioSource& AddSoundOnEnable(SceneObject& parent, AudioClipPtr clip, mix::Bus bus, float volume = 1);
AudioSource& AddLoop(SceneObject& parent, AudioClipPtr clip, mix::Bus bus,
                     float volume);  // Plays while active.
AudioSource& AddMusic(SceneObject& parent, AudioClipPtr loop, float decibels);

// A source on `object` itself.
AudioSource& AddRoutedSource(SceneObject& object, mix::Bus bus, AudioClipPtr clip = nullptr);

}  // namespace content
