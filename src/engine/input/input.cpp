/*
 * Answers the game's questions about input from the InputState that the feed fills. Reads combine
 * the devices with the on-screen controls, and an unknown axis or button name is logged and read
 * as 0 or false. The setters change that state at once instead of going through the event queue.
 */
#include "engine/input/input.h"

#include "engine/input/input_state.h"
#include "engine/scene/log.h"

namespace engine::Input {
namespace {

constexpr float kLookPerPixel = 0.1f;

InputState& State() { return Shared<InputState>(); }

float ReadAxis(std::string_view name, Vec2 keyDirection) {
  const InputState& state = State();
  // Keys and stick add up before the clamp: with the stick at 0.5, a raw D gives 1 and a raw A
  // gives -0.5.
  const Vec2 direction = keyDirection + state.virtualDirection;
  if (name == "Horizontal") return Clamp(direction.x, -1, 1);
  if (name == "Vertical") return Clamp(direction.y, -1, 1);
  // A freed pointer silences only the mouse's share; look input from on-screen controls still
  // counts.
  const Vec2 look = state.virtualLook + (state.pointerFreed() ? Vec2{} : state.mouseDelta * kLookPerPixel);
  if (name == "Mouse X") return look.x;
  if (name == "Mouse Y") return look.y;
  LogFault("There is no input axis named \"{}\"", name);
  return 0;
}

bool ReadButton(std::string_view name, bool (*readKey)(KeyCode)) {
  const auto found = State().buttons.find(name);
  // One key is enough, so pressing a second key of a button already held makes ButtonDown true
  // again.
  if (found != State().buttons.end()) return std::ranges::any_of(found->second, readKey);
  LogFault("There is no input button named \"{}\"", name);
  return false;
}

}  // namespace

bool Key(KeyCode key) { return State()[key].held(); }
bool KeyDown(KeyCode key) { return State()[key].wentDown; }
bool KeyUp(KeyCode key) { return State()[key].wentUp; }
bool DeviceKeyDown(KeyCode key) { return State()[key].deviceChanged && State()[key].onDevice; }
bool AnyKeyDown() { return State().anyKeyDown; }

float Axis(std::string_view name) { return ReadAxis(name, State().easedDirection); }
float AxisRaw(std::string_view name) { return ReadAxis(name, State().KeyDirection()); }

void DefineButton(std::string name, std::vector<KeyCode> keys) {
  State().buttons[std::move(name)] = std::move(keys);
}
bool Button(std::string_view name) { return ReadButton(name, Key); }
bool ButtonDown(std::string_view name) { return ReadButton(name, KeyDown); }
bool ButtonUp(std::string_view name) { return ReadButton(name, KeyUp); }

Vec2 mousePosition() { return State().mousePosition; }
float wheel() { return State().wheel; }
const std::vector<Touch>& touches() { return State().touches; }

bool touchMode() { return State().touchForced || State().touchSeen; }
void ForceTouchMode(bool forced) { State().touchForced = forced; }

void SetPointerLock(bool locked) {
  InputState& state = State();
  // Even a repeated request takes back an earlier Escape.
  state.escaped = false;
  if (locked && !state.lock) state.lock = SceneObject::Create("Pointer lock");
  if (!locked && state.lock) std::exchange(state.lock, nullptr)->Destroy();
}

bool pointerCaptured() { return State().lock && !State().pointerFreed(); }
void Recapture() { State().escaped = false; }
void PanelOpened() { ++State().openPanels; }

void PanelClosed() {
  // Only the last of several open panels gives the pointer back, so each PanelOpened needs exactly
  // one PanelClosed.
  if (--State().openPanels == 0) Recapture();
}

void SwallowPresses() {
  // Held keys stay held and releases stay visible; only the news of a press is removed.
  for (InputState::KeyState& key : State().keys) key.deviceChanged = key.wentDown = false;
  State().anyKeyDown = false;
}

void HoldVirtualKey(KeyCode code, bool held) {
  if (code == KeyCode::None) return;
  InputState::KeyState& key = State()[code];
  const bool wasHeld = key.held();
  // A count, so two controls may hold one key, and each hold needs its release. NoteChange
  // compares the combined state: holding Space on screen while it is down on the keyboard reports
  // no new press.
  key.virtualHolds += held ? 1 : -1;
  key.NoteChange(wasHeld);
}

void AddVirtualAxis(std::string_view name, float value) {
  InputState& state = State();
  if (name == "Horizontal") {
    // Added up, so several controls can share an axis; BeginFrame zeroes the sum.
    state.virtualDirection.x += value;
  } else if (name == "Vertical") {
    state.virtualDirection.y += value;
  } else if (name == "Mouse X") {
    state.virtualLook.x += value;
  } else if (name == "Mouse Y") {
    state.virtualLook.y += value;
  } else {
    LogFault("There is no input axis named \"{}\"", name);
  }
}

}  // namespace engine::Input
