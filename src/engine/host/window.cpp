/*
 * Runs the game in a desktop window. Each pass of the loop reads the window size, feeds waiting
 * events, steps the world with a callback that draws, swaps buffers, applies what the world asked
 * of pointer and screen saver, and sleeps out the rest of the frame. Losing focus suspends the
 * world and slows the loop; gaining it resumes. Open hands out a window only once its context
 * exists and its size is within the driver's limit.
 */
#include "engine/host/window.h"

#include <chrono>
#include <thread>

#include "engine/audio/audio_output.h"
#include "engine/device/device.h"
#include "engine/device/screen.h"
#include "engine/host/sdl_context.h"
#include "engine/host/sdl_input.h"
#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/render/frame_renderer.h"
#include "engine/scene/log.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr int kUsualRefreshRate = 60;
constexpr int kUnfocusedFrameRate = 15;

class SdlWindow final : public Window {
 public:
  SdlWindow(std::unique_ptr<SdlContext> context, bool touch) : context_(std::move(context)), touch_(touch) {
    SDL_SetWindowMinimumSize(context_->window(), 320, 240);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
  }

  void Run(World& world) override {
    Input::ForceTouchMode(touch_);
    Device().browser = LaunchBrowser;
    OpenAudioOutput();
    Clock::time_point previous = Clock::now();
    // A quit requested during a pass still lets that pass finish its frame.
    while (!world.quitRequested()) {
      const Clock::time_point start = Clock::now();
      // Comes before the events, because pointer and finger positions are computed from the Screen
      // size.
      ReadSize();
      for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, world);
      world.Step(Seconds(start - previous).count(),
                 [this] { renderer_->Draw(Screen().width, Screen().height); });
      SDL_GL_SwapWindow(context_->window());
      FollowWishes();
      std::this_thread::sleep_until(start + ShortestFrame());
      // Measuring from start to start counts drawing, swapping and sleeping in the next step's
      // time.
      previous = start;
    }
    world.Quit();
  }

 private:
  void ReadSize() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(context_->window(), &width, &height);
    // At least 1, since ScreenState::SetResolution divides by the width.
    Screen().width = std::max(width, 1);
    Screen().height = std::max(height, 1);
  }

  // SDL turns SIGINT and SIGTERM into a quit event too.
  void Handle(const SDL_Event& event, World& world) {
    if (event.type == SDL_QUIT) return world.RequestQuit();
    if (event.type != SDL_WINDOWEVENT) return FeedInput(event);
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocused(true, world);
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetFocused(false, world);
  }

  void SetFocused(bool focused, World& world) {
    if (focused == focused_) return;
    focused_ = focused;
    if (focused) return world.Resume();
    // Keys let go while another window has the focus are not reported here, and would otherwise
    // stay down.
    InputFeed::ReleaseAll();
    world.Suspend();
  }

  void FollowWishes() const {
    const auto captured = static_cast<SDL_bool>(Input::pointerCaptured());
    if (captured != SDL_GetRelativeMouseMode()) SDL_SetRelativeMouseMode(captured);
    Screen().keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  }

  // A little under the full period, so that where the swap waits for the display, the display sets the pace.
  Clock::duration ShortestFrame() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(context_->window()), &mode);
    // SDL reports 0 when the rate is unknown. At 60 Hz the frame lasts at least 16.5 ms against a
    // period of 16.7; a target of 30 makes it 33 ms, and lost focus 66 ms.
    int rate = mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
    if (Screen().targetFrameRate > 0) rate = std::min(rate, Screen().targetFrameRate);
    if (!focused_) rate = kUnfocusedFrameRate;
    return std::chrono::duration_cast<Clock::duration>(Seconds(0.99f / rate));
  }

  // Must stay ahead of renderer_: members are built in this order and destroyed in reverse, so the
  // renderer always has its context.
  std::unique_ptr<SdlContext> context_;
  std::unique_ptr<FrameRenderer> renderer_ = FrameRenderer::Create(FrameRenderer::Output::Window);
  bool touch_;
  bool focused_ = true;  // Without a window manager, focus may never be announced.
};

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& problem) {
  const SdlContext::Size size{options.width, options.height, options.sizeGiven};
  auto context = SdlContext::Open(SdlContext::Kind::Visible, options.title, size, problem);
  if (!context) return nullptr;
  int width = 0, height = 0, largest = FrameRenderer::LargestSide();
  // Read back from SDL, because the window may have been shrunk to fit the display.
  SDL_GetWindowSize(context->window(), &width, &height);
  if (std::max(width, height) <= largest)
    return std::make_unique<SdlWindow>(std::move(context), options.touch);
  problem = Format("A {}x{} window is more than the graphics driver can draw ({} pixels a side at most)",
                   width, height, largest);
  return nullptr;
}

}  // namespace engine
