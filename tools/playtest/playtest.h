#pragma once

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/scenes/catalogue.h"
#include "engine/input/key_code.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "game/component.h"

namespace engine {
class Animator;
class Offscreen;
}  // namespace engine

namespace playtest {

struct Settings {
  uint64_t seed = 1;
  float fps = 60;
  bool render = false;
  std::string shotFolder;
  bool verbose = false;  // Prints the game's log.
};

// Ends the playtest; its text says what went wrong.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Plays the shipped game on a simulated clock, with a throw-away data folder. A playtest may read any
// state, but acts only through the keys, mouse and touches below.
class Playtest {
 public:
  explicit Playtest(Settings settings);
  ~Playtest();

  // Starts the game, quitting a running one first; the data folder carries over. `prepare` runs in the new
  // world before its first scene, to set the screen, the device or stored preferences.
  void Launch(const content::LaunchOptions& options = {}, const std::function<void()>& prepare = {});
  void Quit();

  void Frames(int count = 1);
  void Wait(float seconds);
  bool WaitFor(const std::function<bool()>& condition, float limitSeconds);  // False when time ran out.
  void Until(std::string_view what, const std::function<bool()>& condition, float limitSeconds);  // Or fails.
  double seconds() const { return seconds_; }  // Played so far, over all launches.
  const Settings& settings() const { return settings_; }

  template <class... Args>
  void Expect(bool holds, fmt::format_string<Args...> what, Args&&... args) const {
    if (!holds) throw Failure("expected: " + Format(what, std::forward<Args>(args)...));
  }

  void Hold(KeyCode key, bool down = true);
  void Release(KeyCode key) { Hold(key, false); }
  void ReleaseAll();
  void Press(KeyCode key, float seconds = 0);  // Down for at least a frame, then up for one.
  void MoveMouse(Vec2 pixels);                 // For looking; takes effect in the next frame.
  void TouchDown(int finger, Vec2 position);
  void TouchMove(int finger, Vec2 position);
  void TouchUp(int finger);
  void ClickAt(Vec2 position);  // A tap in touch mode.
  void ClickWithMouse(Vec2 position);
  void PointAt(Vec2 position);  // Places the mouse pointer.
  void TurnWheel(float notches);

  // Controls go by their object's name, and count only while a press would reach them.
  std::optional<Vec2> FindControl(std::string_view name) const;
  std::vector<std::pair<std::string, Vec2>> Controls() const;
  void Click(std::string_view name, float waitSeconds = 5);  // Waits for it to show, or fails.

  void Shot(std::string_view name);  // With --shots, saves the next frame that is played.
  void Figure(const std::string& name, double value) { figures_[name] = value; }
  void WorstFigure(const std::string& name, double value);  // Keeps the largest.
  double figure(const std::string& name) const { return figures_.contains(name) ? figures_.at(name) : 0; }
  // Every figure written needs one, from what the game promises or what a player would see. A play that
  // ends with a figure outside its limits, or with a figure that has none, fails.
  struct Limits {
    double least = -std::numeric_limits<double>::infinity();
    double most = std::numeric_limits<double>::infinity();
  };
  void Limit(const std::string& name, Limits limits) { limits_[name] = limits; }
  // States that the player's character has entered, and those that anybody else who is visible has.
  bool Entered(const std::string& state) const { return states_.contains(state); }
  bool OthersEntered(const std::string& state) const;
  void ExpectStates(std::initializer_list<const char*> states);
  void ExpectOthersStates(std::initializer_list<const char*> states);
  int CountLogged(std::string_view text) const;  // Lines that contain it, since the last launch.

  // Runs `script` and prints the closing line of JSON. False when it failed or a fault was logged.
  bool Run(const std::string& name, const std::function<void(Playtest&)>& script);

  std::vector<std::function<void()>> eachFrame;  // Watchers, which run after every frame until Quit.

 private:
  void Record(LogLevel level, std::string_view line);
  void Draw();
  void NoteStates();
  void FoldIntoDigest();
  void CheckFigures() const;

  Settings settings_;
  std::string dataFolder_;
  std::unique_ptr<Offscreen> picture_;
  std::unique_ptr<World> world_;
  LogSink previousSink_;
  std::vector<std::string> log_;
  std::vector<std::string> pendingShots_;
  using States = std::set<std::string, std::less<>>;
  struct Character {
    Ref<Animator> animator;
    States* states;  // The player's, or one of the others'.
  };
  std::vector<Character> characters_;
  States states_;
  std::map<std::string, States, std::less<>> othersStates_;  // By the name of the animator's object.
  std::map<std::string, double> figures_;
  std::map<std::string, Limits> limits_;
  std::set<KeyCode> held_;
  uint64_t digest_ = 0;
  double seconds_ = 0;
  double nextAnimatorSearch_ = 0;
  double nextDigestMark_ = 0;
  double drawingMs_ = 0;
  int drawnFrames_ = 0;
  int shots_ = 0;
  int errors_ = 0;
};

// Lists a playtest. Declare it at the start of a line, in a file under plays/, for CTest to find:
//   const Play kLaunch("launch", PlayLaunch);
struct Play {
  using Script = void (*)(Playtest&);

  Play(std::string name, Script script) { All()[std::move(name)] = script; }
  static std::map<std::string, Script>& All();
};

}  // namespace playtest
