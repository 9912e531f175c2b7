#pragma once

#include "game/component.h"

namespace content {

struct Character;

// The level ground reaches this far from kYardCenter; its top lies at y = 0.
constexpr Vec3 kYardCenter{30, 0, 20};
constexpr Vec2 kYardSize{140, 110};
constexpr Vec3 kYardStart{11, 0.03f, -6};

void BuildYard();

// Sky, ground, fence, trees and the far distance.
void AddYardGrounds(SceneObject& yard);
// Flowers, bunting and far sights. It comes last, to keep clear of the rest.
void AddYardDressing(SceneObject& yard);
// Everything for walking, running and balancing, up to x = 25.
void AddGroundStations(SceneObject& yard);
// Words in the air that turn to the camera, and show from nearby only.
void AddYardLabel(SceneObject& parent, Vec3 position, std::string title, std::string hint = {});
void AddYardHud(const Character& character);

}  // namespace content
