#include "engine/host/sdl_context.h"

#include <algorithm>

#include "engine/scene/log.h"

namespace engine {
namespace {

bool StartVideo(SdlContext::Kind kind) {
  if (kind == SdlContext::Kind::Offscreen) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    return SDL_Init(SDL_INIT_VIDEO) == 0;
  }
  // Looking for a Wayland display where none can be prints a complaint of its own.
  const auto isSet = [](const char* name) { return SDL_getenv(name) != nullptr; };
  if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY") && !isSet("XDG_RUNTIME_DIR") &&
      !isSet("SDL_VIDEODRIVER"))
    return false;
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
  // With no display SDL falls back on a driver that shows nothing. That will do only if it was asked for.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy");
}

void AskForEs3() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The scene has buffers of its own.
}

// A window past the display would only be cut, and its picture buffers could take gigabytes.
bool FitDisplay(SdlContext::Size& size, std::string& problem) {
  SDL_Rect display{};
  if (SDL_GetDisplayBounds(0, &display) != 0 || (size.width <= display.w && size.height <= display.h))
    return true;
  if (!size.given) {
    const float scale = std::min(float(display.w) / size.width, float(display.h) / size.height);
    size.width = int(size.width * scale);
    size.height = int(size.height * scale);
    return true;
  }
  problem =
      Format("A {}x{} window does not fit the {}x{} display", size.width, size.height, display.w, display.h);
  return false;
}

}  // namespace

std::unique_ptr<SdlContext> SdlContext::Open(Kind kind, const std::string& title, Size size,
                                             std::string& problem) {
  auto opened = std::make_unique<SdlContext>();
  if (!StartVideo(kind)) {
    problem = kind == Kind::Visible ? "No display: the game needs an X11 or Wayland desktop (is DISPLAY set?)"
                                    : Format("Cannot draw without a display: {}", SDL_GetError());
    return nullptr;
  }
  if (kind == Kind::Visible && !FitDisplay(size, problem)) return nullptr;
  AskForEs3();
  const Uint32 flags = SDL_WINDOW_OPENGL | (kind == Kind::Visible ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_HIDDEN);
  opened->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     size.width, size.height, flags);
  if (opened->window_) opened->context_ = SDL_GL_CreateContext(opened->window_);
  if (opened->context_) return opened;
  problem = Format("No OpenGL ES 3.0: the graphics driver does not offer it ({})", SDL_GetError());
  return nullptr;
}

SdlContext::~SdlContext() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

}  // namespace engine
