#pragma once

#include "engine/math/color.h"
#include "game/component.h"

// Solid things to cross. Positions are local to `parent`.
namespace content {

// Each has the height that its move was made for.
enum class Obstacle { Step, Hurdle, Box, Block, Wall };

float HeightOf(Obstacle kind);

// `foot` is the middle of the bottom of the face that is run at, along `yaw`. A hurdle is thin, whatever
// `depth`.
SceneObject& AddObstacle(SceneObject& parent, Obstacle kind, Vec3 foot, float width, float depth = 2.5f,
                         float yaw = 0);

// A flat-roofed house between two opposite corners, with windows unless it is to be climbed.
enum class Facade { Windows, Masonry };
SceneObject& AddHouse(SceneObject& parent, Vec3 low, Vec3 high, Color walls, Facade facade = Facade::Windows);

}  // namespace content
