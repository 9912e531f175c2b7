#pragma once

#include <memory>
#include <string>

namespace engine {

class World;

struct WindowOptions {
  std::string title;
  int width = 1280;
  int height = 720;
  bool touch = false;      // The mouse acts as a finger.
  bool sizeGiven = false;  // A size asked for is refused beyond the display; the default shrinks to fit.
};

// The game's window, with its picture, input and sound.
class Window {
 public:
  // Null when there is no display, no OpenGL ES 3 or no room for the size asked for; `problem` is then one
  // line that says which.
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& problem);
  virtual ~Window() = default;

  // Runs frames until the window is closed, the process is asked to end or the world asks to quit,
  // and then calls World::Quit.
  virtual void Run(World& world) = 0;
};

}  // namespace engine
