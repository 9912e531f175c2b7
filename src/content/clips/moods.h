#pragma once

#include "engine/animation/clip.h"

namespace content {

// How far each expression goes, as blend-shape weights.
struct Mood {
  float frown = 0, anger = 0, worry = 0, surprise = 0;
  float jaw = 0;
  bool speaks = false;  // The jaw opens and shuts.
};

// The clip with a face to go with it. Only a modular character can play it.
engine::ClipPtr InMood(const engine::ClipPtr& clip, const Mood& mood);

}  // namespace content
