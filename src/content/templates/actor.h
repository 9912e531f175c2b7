#pragma once

#include "content/art/figure/look.h"
#include "engine/animation/controller.h"
#include "game/component.h"

// People who are only there to be looked at.
namespace content {

enum class Act { Idle, Run, Wave, Cheer, Point, Shrug, Guard, Sulk, Leap };

ControllerPtr ActController(Act act);

// Plays `act` on the spot, for ever.
SceneObject& AddActor(SceneObject& parent, const Look& look, Act act, Vec3 position, float yaw);

Look Wearing(const Costume& costume);  // With its prop.

}  // namespace content
