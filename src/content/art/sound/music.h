#pragma once

#include "engine/audio/audio_clip.h"
#include "game/component.h"

// Loops of eight bars. Each is made once.
namespace content::music {

AudioClipPtr Menu();
AudioClipPtr Yard();
AudioClipPtr Chase();
AudioClipPtr Club();

}  // namespace content::music
