/*
 * Gives access to the current world's Clock, which World::Step advances, so a World must exist.
 */
#include "engine/scene/time.h"

#include "engine/math/scalar.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"

namespace engine::Time {

float delta() { return inPhysicsStep() ? physicsStep() : Shared<Clock>().delta; }
float now() { return Shared<Clock>().now; }
float sinceSceneLoad() { return Shared<Clock>().now - Shared<Clock>().sceneLoadedAt; }
float unscaledDelta() { return Shared<Clock>().unscaledDelta; }
float unscaledNow() { return Shared<Clock>().unscaledNow; }
int64_t frame() { return Shared<Clock>().frame; }

float scale() { return Shared<Clock>().scale; }
// A negative scale counts as 0, so game time cannot run backwards.
void SetScale(float scale) { Shared<Clock>().scale = std::max(0.0f, scale); }

float physicsStep() { return Shared<Clock>().physicsStep; }
// World::RunPhysicsSteps subtracts this until too little time is left, and stepFraction divides by
// it, so it must stay above 0.
void SetPhysicsStep(float seconds) { Shared<Clock>().physicsStep = std::max(1e-4f, seconds); }
bool inPhysicsStep() { return Shared<Clock>().inPhysicsStep; }
// With 0.005 s left of a 0.02 s step this is 0.25.
float stepFraction() { return Clamp01(Shared<Clock>().unstepped / physicsStep()); }

}  // namespace engine::Time
