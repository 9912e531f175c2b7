#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/layers.h"
#include "game/component.h"

namespace Kelvo_ThirdPerson {

// A run, a sprint or the stop from one leans the head and chest well ahead of the capsule, which a wall ahead
// halts 0.24 m from its face: the clips cannot know the wall. With the pose finished, the spine is bent back
// about its base, no further than it takes, until the face and the chest are out of the walls.
void KeepTrunkOutOfWalls(Animator& animator, LayerMask solids);

}  // namespace Kelvo_ThirdPerson
