/*
 * Passes a foot trigger's contacts on to the effects component found among its parents, with floor
 * data gathered only when overrides exist.
 */
#include "game/core/feet/foot_trigger.h"

namespace Kelvo_ThirdPerson {

void FootTrigger::OnCreate() {
  footStepEffects = object().GetInParent<FootStepEffects>();
  object().SetLayer(LayerNamed("FootTrigger"));
}

void FootTrigger::OnTriggerEnter(Collider& other) {
  if (!footStepEffects) return;
  // Data is reused for repeated steps on one collider, except on terrain, whose layer varies with
  // the foot's position.
  const bool known = currFloorData && currCollider.get() == &other && !currFloorData->terrain;
  if (!known && !footStepEffects->overrideStepEffects.empty()) {
    currCollider = other;
    currFloorData.emplace(object(), *footStepEffects, other.object(), other,
                          footStepEffects->overrideType == StepEffectsOverrideType::Tag);
  }
  footStepEffects->OnFootLand(object(), currFloorData ? &*currFloorData : nullptr);
}

}  // namespace Kelvo_ThirdPerson
