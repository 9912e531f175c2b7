#pragma once

#include "game/component.h"

// Things to hang from, with their climb points. Positions are local to `parent`.
//
// A grip from 2.4 m to 3 m above the floor is taken from standing. Points less than 0.9 m apart are shimmied
// between and farther ones, up to 1.9 m, jumped between. The hang is braced where the wall runs on for 1 m
// below the grip, and free under anything less than 0.7 m thick.
namespace content {

constexpr float kLedgeDepth = 0.12f;  // From the wall to the grip.
constexpr float kLipThickness = 0.14f;
constexpr float kGripSpacing = 0.6f;
constexpr Vec3 kSwingBarStep{0, -0.35f, 2.3f};  // From one bar to the next. A level swing reaches only 2 m.

// A lip on a wall, whose top meets the wall from `left` to `right` as a climber sees them. Along a roof's
// edge it can be climbed up from and down to. At an outside corner, run one of the two kLedgeDepth past it.
SceneObject& AddLedge(SceneObject& parent, Vec3 left, Vec3 right);

// Overrules the climber's probe for a top, which is misled by another edge less than 4 m straight above.
void AllowClimbingUp(SceneObject& ledge, bool allowed = true);

// A bar to swing from either way, whose top runs from `left` to `right`, on posts that go down to `floor`.
SceneObject& AddSwingBar(SceneObject& parent, Vec3 left, Vec3 right, float floor);

}  // namespace content
