/*
 * Turns a script's actions into input events and finds the controls to aim them at. Feeding an
 * event plays no frame by itself; Press, ClickAt and Click also play the frames in which the game
 * can respond, while the other actions leave that to the script.
 */
#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/ui/screen_reader.h"
#include "playtest/playtest.h"

namespace playtest {

void Playtest::Hold(KeyCode key, bool down) {
  InputFeed::Key(key, down);
  if (down) {
    held_.insert(key);
  } else {
    held_.erase(key);
  }
}

void Playtest::ReleaseAll() {
  for (const KeyCode key : std::exchange(held_, {})) InputFeed::Key(key, false);
}

// The closing frame lets the game see the key up, so that a second Press counts as a new one.
void Playtest::Press(KeyCode key, float seconds) {
  Hold(key);
  Wait(seconds);
  Release(key);
  Frames();
}

void Playtest::MoveMouse(Vec2 pixels) { InputFeed::MouseBy(pixels); }
void Playtest::TouchDown(int finger, Vec2 position) { InputFeed::TouchDown(finger, position); }
void Playtest::TouchMove(int finger, Vec2 position) { InputFeed::TouchMove(finger, position); }
void Playtest::TouchUp(int finger) { InputFeed::TouchUp(finger); }

void Playtest::ClickAt(Vec2 position) {
  constexpr int kTappingFinger = 9;
  if (Input::touchMode()) {
    TouchDown(kTappingFinger, position);
    Frames();
    TouchUp(kTappingFinger);
    Frames();
  } else {
    ClickWithMouse(position);
  }
}

void Playtest::ClickWithMouse(Vec2 position) {
  PointAt(position);
  Press(KeyCode::MouseLeft);
}

void Playtest::PointAt(Vec2 position) { InputFeed::MouseTo(position); }
void Playtest::TurnWheel(float notches) { InputFeed::Wheel(notches); }

std::vector<std::pair<std::string, Vec2>> Playtest::Controls() const {
  std::vector<std::pair<std::string, Vec2>> controls;
  for (const auto& found : ScreenReader::Pressables()) controls.emplace_back(found.name, found.center);
  return controls;
}

// Of several controls with the same name, the first one listed wins.
std::optional<Vec2> Playtest::FindControl(std::string_view name) const {
  for (const auto& [controlName, position] : Controls()) {
    if (controlName == name) return position;
  }
  return std::nullopt;
}

void Playtest::Click(std::string_view name, float waitSeconds) {
  Until(
      Format("control \"{}\"", name), [&] { return FindControl(name).has_value(); }, waitSeconds);
  // No frame passes between the successful wait and this second search, so the control is still
  // there to dereference.
  ClickAt(*FindControl(name));
}

}  // namespace playtest
