#pragma once

#include <SDL.h>

#include <memory>
#include <string>

namespace engine {

// An SDL window whose OpenGL ES 3 context is current.
class SdlContext {
 public:
  enum class Kind { Visible, Offscreen };
  struct Size {
    int width, height;
    bool given;  // A visible window of a size asked for is refused beyond the display; else it shrinks.
  };

  // Null on failure, with `problem` set to one line that says what is missing.
  static std::unique_ptr<SdlContext> Open(Kind kind, const std::string& title, Size size,
                                          std::string& problem);
  SdlContext() = default;
  SdlContext(const SdlContext&) = delete;
  ~SdlContext();

  SDL_Window* window() const { return window_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
};

}  // namespace engine
