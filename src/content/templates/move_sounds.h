#pragma once

#include "game/component.h"

namespace content {

// Makes the events of the parkour and climbing clips heard. `body` carries the animator.
void AddMoveSounds(SceneObject& body);

}  // namespace content
