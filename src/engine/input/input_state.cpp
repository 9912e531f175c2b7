/*
 * Turns queued device events into the state that one frame sees. In the Input phase it clears last
 * frame's news, applies events from the front of the queue until one refuses, and then eases the
 * key direction. A refusal keeps that event and all behind it for the next frame, so order is kept
 * and a quick tap shows as a press in one frame and a release in the next.
 */
#include "engine/input/input_state.h"

#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr int kMouseFinger = 1000;
// A full press takes a sixth of a second: ten frames at 60 a second.
constexpr float kKeyEasePerSecond = 6;

float Ease(float value, float target) {
  // A reversal starts from the middle: at 0.8 with a target of -1, the old direction is dropped at
  // once instead of being eased out.
  if (value * target < 0) value = 0;
  return MoveTowards(value, target, kKeyEasePerSecond * Time::unscaledDelta());
}

}  // namespace

void InputState::KeyState::NoteChange(bool wasHeld) {
  // Flags are only added, since a key can change more than once in a frame through on-screen holds
  // or ReleaseAll.
  wentDown |= held() && !wasHeld;
  wentUp |= !held() && wasHeld;
}

void InputState::OnPhase(Phase phase) {
  if (phase != Phase::Input) return;
  BeginFrame();
  while (!queue.empty() && Apply(queue.front())) queue.pop_front();
  const Vec2 direction = KeyDirection();
  easedDirection = {Ease(easedDirection.x, direction.x), Ease(easedDirection.y, direction.y)};
}

Vec2 InputState::KeyDirection() {
  using enum KeyCode;
  const auto either = [this](KeyCode a, KeyCode b) { return (*this)[a].held() || (*this)[b].held(); };
  // Opposite keys cancel out, and two keys for the same direction still count as 1.
  return Vec2(either(D, Right) - either(A, Left), either(W, Up) - either(S, Down));
}

bool InputState::pointerFreed() const {
  return (lock && escaped) || openPanels > 0 || touchForced || touchSeen || World::Current().suspended();
}

void InputState::BeginFrame() {
  for (KeyState& key : keys) key.deviceChanged = key.wentDown = key.wentUp = false;
  // Lifted touches go one frame after they ended, so the game sees the final phase once. The rest
  // become Stationary with no delta until a move arrives.
  std::erase_if(touches, [](const Touch& touch) { return touch.lifted(); });
  for (Touch& touch : touches) touch = {touch.fingerId, TouchPhase::Stationary, touch.position};
  mouseDelta = virtualDirection = virtualLook = {};
  wheel = 0;
  anyKeyDown = false;
}

bool InputState::Apply(const InputEvent& event) {
  using enum InputEvent::Kind;
  switch (event.kind) {
    case KeyDown: return ApplyKey(event.key, true);
    case KeyUp: return ApplyKey(event.key, false);
    case MouseTo: return ApplyMouseTo(event.value);
    case MouseBy: mouseDelta += event.value; break;
    case Wheel: wheel += event.value.y; break;
    case TouchDown: touchSeen = true; return BeginTouch(event.fingerId, event.value);
    case TouchMove: return MoveTouch(event.fingerId, event.value);
    case TouchUp: return EndTouch(event.fingerId);
    // Needs this->, because the enumerator of the same name hides the method here.
    case ReleaseAll: this->ReleaseAll(); break;
  }
  return true;
}

bool InputState::ApplyKey(KeyCode code, bool down) {
  // When touch mode is forced, the left button becomes a finger and never reaches the key states.
  if (code == KeyCode::MouseLeft && touchForced) {
    return down ? BeginTouch(kMouseFinger, mousePosition) : EndTouch(kMouseFinger);
  }
  KeyState& key = (*this)[code];
  // Repeats are consumed before the check below, so a held key's auto-repeat cannot hold up the
  // queue.
  if (code == KeyCode::None || key.onDevice == down) return true;
  if (key.deviceChanged) return false;
  const bool wasHeld = key.held();
  key.onDevice = down;
  key.deviceChanged = true;
  key.NoteChange(wasHeld);
  anyKeyDown |= down;
  if (down && code == KeyCode::MouseLeft) touchSeen = false;
  // With a panel open, Escape is left to the panel and does not free the pointer beyond its
  // closing.
  if (down && code == KeyCode::Escape && openPanels == 0) escaped = true;
  return true;
}

bool InputState::ApplyMouseTo(Vec2 position) {
  // After a click in this frame the pointer waits, so the game reads the click at the place where
  // it was made.
  if ((*this)[KeyCode::MouseLeft].deviceChanged || !MoveTouch(kMouseFinger, position)) return false;
  mousePosition = position;
  return true;
}

bool InputState::BeginTouch(int fingerId, Vec2 position) {
  // A finger that is still down ignores a second start; one that has lifted must first be removed
  // by BeginFrame before its id can begin again.
  if (const Touch* touch = FindTouch(fingerId)) return !touch->lifted();
  touches.push_back({fingerId, TouchPhase::Began, position});
  anyKeyDown = true;
  return true;
}

bool InputState::MoveTouch(int fingerId, Vec2 position) {
  Touch* touch = FindTouch(fingerId);
  if (!touch || touch->lifted() || touch->position == position) return true;
  // A new touch keeps its first position for a frame. Later moves add up: 3 and then 4 pixels in
  // one frame give a delta of 7.
  if (touch->phase == TouchPhase::Began) return false;
  *touch = {fingerId, TouchPhase::Moved, position, touch->delta + position - touch->position};
  return true;
}

bool InputState::EndTouch(int fingerId) {
  Touch* touch = FindTouch(fingerId);
  if (!touch) return true;
  if (touch->phase == TouchPhase::Began) return false;
  touch->phase = TouchPhase::Ended;
  return true;
}

void InputState::ReleaseAll() {
  for (KeyState& key : keys) {
    const bool wasHeld = key.held();
    // On-screen holds are left alone, so a key held by both stays held and reports no release.
    key.onDevice = false;
    key.NoteChange(wasHeld);
  }
  for (Touch& touch : touches) touch.phase = TouchPhase::Cancelled;
}

// The pointer is good only until touches gains or loses an element.
Touch* InputState::FindTouch(int fingerId) {
  const auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
  return found == touches.end() ? nullptr : &*found;
}

}  // namespace engine
