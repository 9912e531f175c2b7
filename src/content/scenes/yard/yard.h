#pragma once

#include "game/component.h"

namespace content {

// The level ground reaches this far from kYardCenter; its top lies at y = 0.
constexpr Vec3 kYardCenter{30, 0, 20};
constexpr Vec2 kYardSize{140, 110};

void BuildYard();

// Sky, ground, fence, trees and the far distance.
void AddYardGrounds(SceneObject& yard);

}  // namespace content
