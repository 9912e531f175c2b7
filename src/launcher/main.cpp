/*
 * Turns the command line into Options, then sets up the log, world, content, window and data
 * folder, and runs the game until the window's loop returns. Describe ties each option to a field
 * or a callback, and Play does the start-up. A bad command line or an unknown scene exits with
 * kUsageError, and a window that cannot be opened with 1.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <random>

#include "content/scenes/catalogue.h"
#include "engine/device/data_folder.h"
#include "engine/device/device.h"
#include "engine/host/window.h"
#include "engine/input/input.h"
#include "engine/scene/log.h"
#include "engine/scene/scenes.h"

using namespace engine;

namespace {

constexpr int kUsageError = 2;

struct Options {
  content::LaunchOptions game;
  WindowOptions window{"Vault & Velvet"};
  std::string dataFolder = DataFolder::UserDefault("vault-and-velvet");
  Network network = Network::Online;
  bool sceneGiven = false;  // An empty name is still a name, and names no scene.
};

void ReadWindowSize(const std::string& text, WindowOptions& window) {
  char extra = 0;
  // The third field catches trailing text: "1280x720" reads 2 fields and passes, "1280x720p" reads
  // 3 and "1280" reads 1. Five digits are enough for the upper limit of 16384 and keep the number
  // from overflowing an int.
  const bool parsed = std::sscanf(text.c_str(), "%5dx%5d%c", &window.width, &window.height, &extra) == 2;
  if (!parsed || std::min(window.width, window.height) < 200 ||
      std::max(window.width, window.height) > 16384) {
    throw CLI::ValidationError("--window", "\"" + text + "\" is not a size such as 1280x720");
  }
  window.sizeGiven = true;
}

void Describe(CLI::App& app, Options& options) {
  const auto setSize = [&](const std::string& text) { ReadWindowSize(text, options.window); };
  const auto setNetwork = [&](const std::string& name) {
    // The IsMember check below lets three names through, so the last branch can only mean
    // "system".
    options.network = name == "online"    ? Network::Online
                      : name == "offline" ? Network::Offline
                                          : Network::System;
  };
  const auto setScene = [&](const std::string& name) {
    options.game.scene = name;
    options.sceneGiven = true;
  };
  app.add_option_function<std::string>("--scene", setScene, "Start in this scene, skipping the splash")
      ->type_name("NAME");
  app.add_flag("--touch", options.window.touch, "Show the touch controls; the mouse acts as a finger");
  app.add_option_function<std::string>("--window", setSize, "Window size")->type_name("WxH");
  app.add_option("--data-dir", options.dataFolder, "Where saves and settings live")->type_name("DIR");
  app.add_flag_callback(
      "--no-ads", [&] { options.game.ads = false; }, "Leave the ad manager out");
  app.add_option_function<std::string>("--network", setNetwork, "Whether the game counts as connected")
      ->check(CLI::IsMember({"online", "offline", "system"}));
}

int Fail(const std::string& line, int code) {
  fmt::print(stderr, "vault-and-velvet: {}\n", line);
  return code;
}

int Play(const Options& options) {
  SetLogSink([](LogLevel level, std::string_view line) {
    fmt::print(level == LogLevel::Info ? stdout : stderr, "{}\n", line);
    // Flushed after each line, so that stdout and stderr keep their order when both go to the same
    // place.
    std::fflush(stdout);
  });
  std::unique_ptr<Window> window;  // Outlives the world, whose objects it has drawn.
  // Locals are destroyed in reverse order, so the world has to be declared after the window.
  World world(std::random_device{}());
  content::RegisterContent();
  // Checked after the content is registered but before the window opens, so a mistyped name ends
  // with a message and no window.
  if (options.sceneGiven && !Scenes::Exists(options.game.scene)) {
    std::string known;
    for (const std::string& name : Scenes::Names()) known += (known.empty() ? "" : ", ") + name;
    return Fail(Format("there is no scene \"{}\"; the scenes are {}", options.game.scene, known),
                kUsageError);
  }

  std::string problem;
  window = Window::Open(options.window, problem);
  if (!window) return Fail(problem, 1);
  DataFolder::Open(options.dataFolder);
  Device().network = options.network;
  Input::ForceTouchMode(options.window.touch);
  content::StartGame(options.game);
  window->Run(world);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::signal(SIGXFSZ,
              SIG_IGN);  // Past a file-size limit a write fails and is handled, not the end of the game.
  Options options;
  CLI::App app("Vault & Velvet: a parkour escape run and a night at a club door", "vault-and-velvet");
  Describe(app, options);
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& help) {
    // CLI::Success is itself a ParseError, so its handler must come first, or --help would end as
    // a usage error.
    return app.exit(help);
  } catch (const CLI::ParseError& error) {
    return Fail(Format("{} (see --help)", error.what()), kUsageError);
  }
  return Play(options);
}
