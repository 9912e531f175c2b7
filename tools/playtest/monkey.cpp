#include "playtest/monkey.h"

#include <algorithm>

#include "engine/device/screen.h"

namespace playtest {

std::map<std::string, Monkey::Script>& Monkey::All() {
  static std::map<std::string, Script> all;
  return all;
}

MonkeyPlayer::MonkeyPlayer(Playtest& play, float seconds)
    : play(play), random(play.settings().seed * 7919), deadline_(play.seconds() + seconds) {}

void MonkeyPlayer::Act() {
  if (keys.empty() || random.Chance(clickShare)) {
    ClickSomething();
  } else if (random.Chance(0.15f)) {
    play.ReleaseAll();
  } else {
    const KeyCode key = random.Pick(keys);
    random.Chance(0.5f) ? play.Hold(key) : play.Press(key);
  }
  const Vec2 pixelsPerSecond = random.Chance(0.4f) ? random.InsideUnitCircle() * Vec2{900, 250} : Vec2{};
  const double end = play.seconds() + random.Range(0.05f, 0.8f);
  while (play.seconds() < end) {
    play.MoveMouse(pixelsPerSecond / play.settings().fps);
    play.Frames();
  }
  CheckPoses();
}

void MonkeyPlayer::ClickSomething() {
  const auto controls = play.Controls();
  if (controls.empty()) return play.ClickAt(Screen().size() * Vec2{random.Value(), random.Value()});
  const auto& [name, position] = random.Pick(controls);
  if (std::ranges::count(avoided, name) == 0) play.ClickAt(position);
}

void MonkeyPlayer::CheckPoses() {
  for (const auto& root : RootObjects()) {
    for (const auto& object : root->Subtree()) {
      play.Expect(IsFinite(object->position()) && IsFinite(object->rotation()),
                  "\"{}\" under \"{}\" has a finite pose", object->name, root->name);
    }
  }
}

}  // namespace playtest
