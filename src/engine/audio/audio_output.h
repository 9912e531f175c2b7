#pragma once

namespace engine {

// Sends the current world's sound to the default device until the world ends. With no device it logs a
// warning and returns false, and the game runs the same in silence.
bool OpenAudioOutput();

}  // namespace engine
