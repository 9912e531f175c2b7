#pragma once

#include <SDL.h>

namespace engine {

// Passes a key, mouse or finger event on to the input feed, and ignores any other.
void FeedInput(const SDL_Event& event);

}  // namespace engine
