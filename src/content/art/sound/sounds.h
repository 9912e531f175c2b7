#pragma once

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

// Each adds a child of `parent` with a source.
AudioSource& AddSound(SceneObject& parent, AudioClipPtr clip, float volume = 1);
AudioSource& AddSoundOnEnable(SceneObject& parent, AudioClipPtr clip, float volume = 1);
AudioSource& AddLoop(SceneObject& parent, AudioClipPtr clip, float volume = 0.35f);  // Plays while active.

}  // namespace content
