#pragma once

#include "engine/scene/random.h"
#include "playtest/playtest.h"

namespace playtest {

// Presses things at random for as long as it is asked to, and fails on a pose that is not finite.
class MonkeyPlayer {
 public:
  MonkeyPlayer(Playtest& play, float seconds);

  bool timeLeft() const { return play.seconds() < deadline_; }
  void Act();  // One random thing, which takes up to about a second.

  Playtest& play;
  RandomStream random;
  std::vector<KeyCode> keys;         // Name one several times to have it pressed more often.
  std::vector<std::string> avoided;  // Controls that it leaves alone.
  float clickShare = 0.1f;           // Of its acts.

 private:
  void ClickSomething();
  void CheckPoses();

  double deadline_;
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
