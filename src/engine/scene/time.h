#pragma once

#include <cstdint>

// The current world's clocks, in seconds.
namespace engine::Time {

float delta();  // This frame's game time; inside a physics step, the step's length.
float now();    // Game time since launch.
float sinceSceneLoad();
float unscaledDelta();  // Real time, which also runs at scale 0 and while the world is suspended.
float unscaledNow();
int64_t frame();

float scale();
void SetScale(float scale);  // At 0 frames go on; physics steps and timed waits do not.

float physicsStep();
void SetPhysicsStep(float seconds);
bool inPhysicsStep();
float stepFraction();  // How far this frame lies past the last physics step, 0..1.

}  // namespace engine::Time
