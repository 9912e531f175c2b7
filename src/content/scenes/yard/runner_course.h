#pragma once

#include "game/parkour_ai/navigation_data.h"

namespace content {

// The course starts here and runs along +x, south of the lanes.
constexpr Pose kRunnerCourse{{32, 0, -22}, Quat{0.70710678f, 0, 0.70710678f, 0}};

// A line of obstacles with a link of every kind, on whatever ground is there. Returns the way round it.
Kelvo_ParkourAI::WayPointsNetwork& AddRunnerCourse(SceneObject& yard);

// The course, the runners' meshes, and a runner in each mode.
void AddYardRunners(SceneObject& yard, SceneObject& player);

}  // namespace content
