#pragma once

#include <set>

#include "engine/scene/random.h"
#include "engine/ui/screen_reader.h"
#include "playtest/playtest.h"

namespace playtest {

// Presses things at random for as long as it is asked to, and fails on a pose that is not finite. It reaches
// for controls that it has not pressed yet more often than for others, with the mouse and with fingers.
class MonkeyPlayer {
 public:
  MonkeyPlayer(Playtest& play, float seconds);

  bool timeLeft() const { return play.seconds() < deadline_; }
  void Act();  // One random thing, which takes up to about a second.

  // Controls go by the path of object names down from their canvas, so that two "Next" buttons count apart.
  int NoteControls();  // Adds what is on screen now to the controls seen, and counts those not pressed yet.
  void ClickSomething();                   // A control, or anywhere when none shows.
  bool PressNamed(std::string_view name);  // False when none of that name shows.
  bool PressSomethingNew();                // False when every control that shows has been pressed.
  // From now on, it taps any control that it has not pressed yet as soon as it shows, while `pouncing`. That
  // leaves the game in touch mode.
  void PounceOnNewControls();
  // Some control whose path contains `part` has been seen, and every one of them pressed.
  bool AllPressed(std::string_view part) const;
  // Writes the coverage figures. After a run of `fullRun` seconds or more, a control seen but never pressed
  // fails, and so does a wanted one that never showed.
  void ExpectEveryControlPressed(float fullRun, std::initializer_list<const char*> wanted = {});

  Playtest& play;
  RandomStream random;
  std::vector<KeyCode> keys;         // Name one several times to have it pressed more often.
  std::vector<std::string> avoided;  // Controls that it leaves alone, by their own name.
  std::string scene;                 // When set, only its controls count, and only there does it pounce.
  float clickShare = 0.1f;           // Of its acts.
  float touchShare = 0;              // Of its presses of a control, and of its drags.
  float wheelShare = 0;              // Of its acts.
  bool seeksNew = false;             // Most of its acts press a control not pressed yet, while one shows.
  std::set<std::string> seen, pressed;
  bool pouncing = true;

 private:
  void Press(const std::string& control, Vec2 position, bool byTouch);
  void PressAt(Vec2 position, bool byTouch);
  bool SureTouch();
  void Drag(Vec2 pixelsPerSecond, float seconds);
  void TurnWheel();
  void CheckPoses();
  std::vector<ScreenReader::Pressable> Pressables() const;  // Those that it may press.
  std::optional<std::pair<std::string, Vec2>> PickControl(bool freshOnly = false);
  std::optional<std::pair<std::string, Vec2>> PickOnTop(std::vector<std::pair<std::string, Vec2>> controls);

  double started_, deadline_;
};

// Lists a scene's monkey, which launches the scene, sets the player loose and checks that play can go on.
// Declare it like a Play:
//   const Monkey kYard("Yard", MonkeyInYard);
struct Monkey {
  using Script = void (*)(MonkeyPlayer&);

  Monkey(std::string scene, Script script) { All()[std::move(scene)] = script; }
  static std::map<std::string, Script>& All();
};

}  // namespace playtest
