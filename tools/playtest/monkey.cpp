/*
 * Works the game with random keys, clicks, wheel turns and fingers, and keeps a record of the
 * controls it has met and pressed. Act chooses one kind of input by the shares that are set;
 * controls come through Pressables, are known by their path, and end up in `seen` and `pressed`,
 * which ExpectEveryControlPressed compares at the end. The choices draw on a single seeded stream,
 * so one more or one fewer draw changes the rest of a run. Pouncing runs beside this, as a hook in
 * the frames that the other actions play.
 */
#include "playtest/monkey.h"

#include <algorithm>

#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen_reader.h"

namespace playtest {
namespace {

// Differs from the finger that pounces and from those that drag, since a pounce can fall into the
// frames of a tap.
constexpr int kTappingFinger = 9;
constexpr float kFreshShare = 0.6f;  // Of its presses, those that go to a control not pressed yet.

std::string PathOf(const SceneObject& control) {
  std::string path = control.name;
  for (Ref<SceneObject> above = control.parent(); above; above = above->parent()) {
    path = above->name + "/" + path;
    // Stops once the canvas is in the path, as in "Canvas/Shop/Buy". Without a canvas above it,
    // the path starts at the root object.
    if (above->Get<Canvas>()) break;
  }
  return path;
}

std::string Listed(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "\"" : ", \"") + name + "\"";
  return text;
}

}  // namespace

std::map<std::string, Monkey::Script>& Monkey::All() {
  // Monkeys add themselves while static objects are set up, in no fixed order between source
  // files. A static inside the function exists by the first call, whichever comes first.
  static std::map<std::string, Script> all;
  return all;
}

MonkeyPlayer::MonkeyPlayer(Playtest& play, float seconds)
    : play(play),
      random(play.settings().seed * 7919),
      started_(play.seconds()),
      deadline_(play.seconds() + seconds) {}

void MonkeyPlayer::Act() {
  // Runs before the choice even when `seeksNew` is off, because it also adds what shows now to
  // `seen`.
  const bool freshShows = NoteControls() > 0;
  // Each chance applies to what the branches above leave over. With the default shares and some
  // keys, 10% of acts click, 0.9 * 0.15 = 13.5% let go of everything, and 76.5% go to a key.
  if (random.Chance(wheelShare)) {
    TurnWheel();
  } else if (freshShows && seeksNew && random.Chance(kFreshShare)) {
    PressSomethingNew();
  } else if (keys.empty() || random.Chance(clickShare)) {
    ClickSomething();
  } else if (random.Chance(0.15f)) {
    play.ReleaseAll();
  } else {
    const KeyCode key = random.Pick(keys);
    // A held key stays down through later acts until a ReleaseAll, so keys come to overlap.
    random.Chance(0.5f) ? play.Hold(key) : play.Press(key);
  }
  const Vec2 pixelsPerSecond = random.Chance(0.4f) ? random.InsideUnitCircle() * Vec2{900, 250} : Vec2{};
  const float seconds = random.Range(0.05f, 0.8f);
  // Drag takes up the same seconds and checks the poses itself, so nothing below is needed after
  // it.
  if (pixelsPerSecond != Vec2{} && random.Chance(touchShare)) return Drag(pixelsPerSecond, seconds);
  for (const double end = play.seconds() + seconds; play.seconds() < end;) {
    // Speed divided by the frame rate: 900 pixels a second at 60 frames a second is 15 a frame.
    play.MoveMouse(pixelsPerSecond / play.settings().fps);
    play.Frames();
  }
  CheckPoses();
}

// One of those on the topmost panel: the panel that the last of them is on, named by the top two objects.
std::optional<std::pair<std::string, Vec2>> MonkeyPlayer::PickOnTop(
    std::vector<std::pair<std::string, Vec2>> controls) {
  if (controls.empty()) return std::nullopt;
  const std::string& top = controls.back().first;
  // "Canvas/Shop/Buy/Icon" gives "Canvas/Shop/". With fewer than two slashes, npos + 1 wraps to 0
  // and the prefix is empty, so every control stays. It is a copy because erase_if moves the
  // strings that `top` refers to.
  const std::string panel = top.substr(0, top.find('/', top.find('/') + 1) + 1);
  std::erase_if(controls, [&](const auto& control) { return !control.first.starts_with(panel); });
  return random.Pick(controls);
}

std::vector<ScreenReader::Pressable> MonkeyPlayer::Pressables() const {
  // In another scene nothing counts as a control, so nothing there is noted or aimed at.
  if (!scene.empty() && Scenes::currentName() != scene) return {};
  auto controls = ScreenReader::Pressables();
  // Left out here, an avoided control never gets into `seen` and can't lower the coverage.
  std::erase_if(controls, [&](const auto& control) { return std::ranges::count(avoided, control.name) > 0; });
  return controls;
}

std::optional<std::pair<std::string, Vec2>> MonkeyPlayer::PickControl(bool freshOnly) {
  std::vector<std::pair<std::string, Vec2>> all, fresh;
  for (const auto& control : Pressables()) {
    std::string path = PathOf(control.handler->object());
    seen.insert(path);
    // Has to come before the next line, which moves the path away.
    if (!pressed.contains(path)) fresh.emplace_back(path, control.center);
    all.emplace_back(std::move(path), control.center);
  }
  if (freshOnly) return PickOnTop(fresh);
  if (all.empty()) return std::nullopt;
  // The other 40% pick from all, fresh ones included: with 2 fresh among 10, a fresh one comes up
  // in 0.6 + 0.4 * 0.2 = 68% of picks.
  return random.Pick(!fresh.empty() && random.Chance(kFreshShare) ? fresh : all);
}

int MonkeyPlayer::NoteControls() {
  int fresh = 0;
  for (const auto& control : Pressables()) {
    const std::string path = PathOf(control.handler->object());
    seen.insert(path);
    fresh += !pressed.contains(path);
  }
  return fresh;
}

// A click on a captured pointer stays in the game and reaches no control.
void MonkeyPlayer::Press(const std::string& control, Vec2 position, bool byTouch) {
  if (byTouch || !Input::pointerCaptured()) pressed.insert(control);
  PressAt(position, byTouch);
}

void MonkeyPlayer::PressAt(Vec2 position, bool byTouch) {
  if (!byTouch) return play.ClickWithMouse(position);
  play.TouchDown(kTappingFinger, position);
  // Leaves the finger down for a frame, or touch and lift would fall into the same one.
  play.Frames();
  play.TouchUp(kTappingFinger);
  play.Frames();
}

// A press meant to reach its control goes by finger while the pointer is captured.
bool MonkeyPlayer::SureTouch() { return Input::pointerCaptured() || random.Chance(touchShare); }

bool MonkeyPlayer::PressNamed(std::string_view name) {
  const auto controls = Pressables();
  // Goes by the control's own name and not its path, and takes the first when several share it.
  const auto control = std::ranges::find(controls, name, &ScreenReader::Pressable::name);
  if (control == controls.end()) return false;
  const std::string path = PathOf(control->handler->object());
  seen.insert(path);
  Press(path, control->center, SureTouch());
  return true;
}

// Every few frames, with a finger, which is never captured.
void MonkeyPlayer::PounceOnNewControls() {
  constexpr int kPounceFinger = 8, kEvery = 4;
  play.eachFrame.push_back([this, down = false]() mutable {
    // Comes before the test of `pouncing`, so that a finger already down is lifted even if
    // pouncing has just been switched off.
    if (std::exchange(down, false)) return play.TouchUp(kPounceFinger);
    if (!pouncing || Time::frame() % kEvery != 0) return;
    const auto control = PickControl(true);
    if (!control) return;
    // Noted at once, so the next pounce goes to another control.
    pressed.insert(control->first);
    play.TouchDown(kPounceFinger, control->second);
    down = true;
  });
}

bool MonkeyPlayer::AllPressed(std::string_view part) const {
  const auto within = [&](const std::string& path) { return path.find(part) != path.npos; };
  // all_of holds when nothing matches, so any_of is needed to return false for a part that was
  // never seen.
  return std::ranges::any_of(seen, within) && std::ranges::all_of(seen, [&](const std::string& path) {
           return !within(path) || pressed.contains(path);
         });
}

bool MonkeyPlayer::PressSomethingNew() {
  const auto control = PickControl(true);
  if (control) Press(control->first, control->second, SureTouch());
  return control.has_value();
}

void MonkeyPlayer::ClickSomething() {
  const bool byTouch = random.Chance(touchShare);
  if (const auto control = PickControl()) return Press(control->first, control->second, byTouch);
  PressAt(Screen().size() * Vec2{random.Value(), random.Value()}, byTouch);
}

// One finger, from a control or from anywhere, held down while it moves; sticks and look areas need this.
void MonkeyPlayer::Drag(Vec2 pixelsPerSecond, float seconds) {
  const int finger = random.Range(0, 2);
  Vec2 at = Screen().size() * Vec2{random.Value(), random.Value()};
  // The pick comes first, so the controls that show are noted as seen even in the 30% of drags
  // that start elsewhere.
  if (const auto control = PickControl(); control && random.Chance(0.7f)) {
    pressed.insert(control->first);  // Fingers are never captured.
    at = control->second;
  }
  play.TouchDown(finger, at);
  for (const double end = play.seconds() + seconds; play.seconds() < end;) {
    play.Frames();
    at += pixelsPerSecond / play.settings().fps;
    play.TouchMove(finger, at);
  }
  play.TouchUp(finger);
  play.Frames();
  CheckPoses();
}

void MonkeyPlayer::TurnWheel() {
  const auto control = PickControl();
  play.PointAt(control ? control->second : Screen().size() * Vec2{random.Value(), random.Value()});
  // Gives the game a frame with the pointer in its new place before the wheel turns.
  play.Frames();
  play.TurnWheel(static_cast<float>(random.Range(-3, 4)));
  play.Frames();
}

void MonkeyPlayer::ExpectEveryControlPressed(float fullRun, std::initializer_list<const char*> wanted) {
  std::vector<std::string> missed, unseen;
  // Needs both ranges in the same order, which the two sets provide.
  std::ranges::set_difference(seen, pressed, std::back_inserter(missed));
  for (const char* name : wanted) {
    const auto ends = [&](const std::string& path) {
      // The slash keeps "Next" from matching "PlayNext", while a longer ending such as "Shop/Next"
      // still works.
      return path == name || path.ends_with(std::string("/") + name);
    };
    if (std::ranges::none_of(seen, ends)) unseen.emplace_back(name);
  }
  play.Figure("controls_seen", static_cast<double>(seen.size()));
  play.Figure("controls_pressed", static_cast<double>(seen.size() - missed.size()));
  // With 40 seen and 3 missed this is 0.925; with none seen it is 0, which avoids dividing by
  // zero.
  play.Figure("control_coverage", seen.empty() ? 0 : 1 - static_cast<double>(missed.size()) / seen.size());
  // Goes by the time the run was given, not by the time it has played.
  const bool full = deadline_ - started_ >= fullRun;
  play.Limit("controls_seen", {.least = static_cast<double>(wanted.size())});
  play.Limit("controls_pressed", {.most = static_cast<double>(seen.size())});
  play.Limit("control_coverage", {.least = full ? 1.0 : 0.0, .most = 1});
  // A shorter run still reports its figures, but may leave controls unseen or unpressed.
  if (!full) return;
  play.Expect(unseen.empty(), "every control shows in {} s, but not {}", fullRun, Listed(unseen));
  play.Expect(missed.empty(), "every control is pressed in {} s, but not {}", fullRun, Listed(missed));
}

// Walks every object in the scene, so Act and Drag call it once at their end and not in each
// frame.
void MonkeyPlayer::CheckPoses() {
  for (const auto& root : RootObjects()) {
    for (const auto& object : root->Subtree()) {
      play.Expect(IsFinite(object->position()) && IsFinite(object->rotation()),
                  "\"{}\" under \"{}\" has a finite pose", object->name, root->name);
    }
  }
}

}  // namespace playtest
