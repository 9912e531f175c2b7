#pragma once

#include "game/component.h"

namespace content {

// Lets runners over the parkour lanes. The links are laid by the lanes' own colliders, so add those first.
void AddLaneLinks(SceneObject& yard);

}  // namespace content
