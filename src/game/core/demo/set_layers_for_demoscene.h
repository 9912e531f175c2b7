#pragma once

#include "game/core/feet/foot_step_effects.h"

namespace Mirel_ParkourSystem {

// Makes ledges of the children of some objects, and lets feet sound on them.
class SetLayersForDemoscene : public Component {
 public:
  void OnStart() override;

  std::vector<Ref<SceneObject>> ledgeParent;
  Ref<Kelvo_ThirdPerson::FootStepEffects> footStepEffects;
};

}  // namespace Mirel_ParkourSystem
