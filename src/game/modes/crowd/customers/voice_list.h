#pragma once

#include "engine/audio/audio_clip.h"
#include "game/component.h"

namespace Orlesk {

struct VoiceOverInfo {
  AudioClipPtr femaleVoice;
  AudioClipPtr maleVoice;
  std::string subtitle;
};

// Lines for one occasion: in their own order the first time through, shuffled on every later pass.
struct VoiceList {
  VoiceOverInfo Next();  // `lines` must not be empty.
  void ShuffleArray();

  std::vector<VoiceOverInfo> lines;
  size_t index = 0;
};

}  // namespace Orlesk
