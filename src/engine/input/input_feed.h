#pragma once

#include "engine/input/key_code.h"
#include "engine/math/vector.h"

// Where the window, or a playtest, reports what the devices did. Events take effect in order from the
// next frame on. Positions are window pixels from the bottom left corner, y up.
namespace engine::InputFeed {

void Key(KeyCode key, bool down);  // Mouse buttons too. A repeat of the present state is ignored.
void MouseTo(Vec2 position);       // Places the pointer, and turns nothing.
void MouseBy(Vec2 pixels);         // Feeds the look axes, and leaves the pointer where it is.
void Wheel(float notches);

void TouchDown(int fingerId, Vec2 position);
void TouchMove(int fingerId, Vec2 position);
void TouchUp(int fingerId);

void ReleaseAll();  // When the window loses focus: keys go up and touches are cancelled.

}  // namespace engine::InputFeed
