/*
 * Turns each report into an InputEvent at the back of the shared queue; nothing else changes until
 * InputState applies the queue in its Input phase.
 */
#include "engine/input/input_feed.h"

#include "engine/input/input_state.h"

namespace engine::InputFeed {
namespace {

using Kind = InputEvent::Kind;

void Post(const InputEvent& event) { Shared<InputState>().queue.push_back(event); }

}  // namespace

void Key(KeyCode key, bool down) { Post({.kind = down ? Kind::KeyDown : Kind::KeyUp, .key = key}); }
void MouseTo(Vec2 position) { Post({Kind::MouseTo, position}); }
void MouseBy(Vec2 pixels) { Post({Kind::MouseBy, pixels}); }
// Notches travel in y, the part that Apply reads.
void Wheel(float notches) { Post({Kind::Wheel, {0, notches}}); }
void TouchDown(int fingerId, Vec2 position) { Post({Kind::TouchDown, position, KeyCode::None, fingerId}); }
void TouchMove(int fingerId, Vec2 position) { Post({Kind::TouchMove, position, KeyCode::None, fingerId}); }
void TouchUp(int fingerId) { Post({.kind = Kind::TouchUp, .fingerId = fingerId}); }
// Queued like the rest, so presses reported earlier are applied before it.
void ReleaseAll() { Post({Kind::ReleaseAll}); }

}  // namespace engine::InputFeed
