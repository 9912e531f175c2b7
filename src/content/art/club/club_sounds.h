#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"

namespace content::club_sounds {

using engine::AudioClipPtr;

// Places in the effect table that only the scene's own wiring names.
constexpr int kBatCrack = 7;
constexpr int kPanClang = 9;
constexpr int kGateRattle = 10;
constexpr int kKeyTurn = 11;
constexpr int kWhistle = 12;

std::vector<AudioClipPtr> EffectTable();
AudioClipPtr Explosion();
AudioClipPtr Hiss();  // A loop: water, fuses.
AudioClipPtr Roar();  // A loop: rockets.
AudioClipPtr Ignition();
AudioClipPtr Boing();
AudioClipPtr Toot();
AudioClipPtr Twang();
AudioClipPtr Siren();  // A loop.

}  // namespace content::club_sounds
