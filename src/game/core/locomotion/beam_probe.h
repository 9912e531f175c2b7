#pragma once

#include <functional>

#include "engine/animation/animator.h"
#include "engine/scene/layers.h"
#include "game/component.h"

namespace Kelvo_ThirdPerson {

// What a body stands on, as far as balancing goes. The player and the runners ask alike.
struct BeamFooting {
  bool narrow = false;
  bool runsAlong = false;  // There is ground both in front of the feet and behind them.
};

// From the ground round the feet.
BeamFooting ProbeBeam(const SceneObject& body, LayerMask groundLayer);
// Whether the feet touch something tagged "NarrowBeam" or "SwingableLedge".
bool StandsOnTaggedBeam(const SceneObject& body);
bool HasGroundAheadAndBehind(const SceneObject& body, float footRayHeight, float footOffset,
                             LayerMask groundLayer);

// One step of easing into the balancing posture, or out of it. `runsAlong` is asked only when it shows.
void PoseForBeam(Animator& animator, bool onBeam, const std::function<bool()>& runsAlong);

}  // namespace Kelvo_ThirdPerson
