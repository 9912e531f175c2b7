/*
 * Evaluates a clip's speed and gravity factors, and resets the settings of records that were never
 * saved.
 */
#include "game/core/anim_graph/anim_graph_clip_info.h"

namespace Kelvo_ThirdPerson {

float ValueModifier::GetValue(float time) const {
  if (currentModifierType == ModifierType::Curve) return curve.Evaluate(time);
  return currentModifierType == ModifierType::Constant ? constant : 1;
}

void ValueModifier::OnLoad() {
  // Keeps the type and the curve rectangle, while the constant and the curve return to 1.
  if (!serialized) *this = {.currentModifierType = currentModifierType, .defaultCurveRect = defaultCurveRect};
}

float AnimGraphClipInfo::frameRate() const {
  // Frames enclose intervals: 31 frames over 1 second give 30.
  return clip && !clip->frames.empty() ? (clip->frames.size() - 1) / clip->length : 30;
}

void AnimGraphClipInfo::OnLoad() {
  if (serialized) return;
  const AnimGraphClipInfo fresh;
  useGravity = fresh.useGravity;
  TranistionInAndOut = fresh.TranistionInAndOut;
  speedModifier = fresh.speedModifier;
  gravityModifier = fresh.gravityModifier;
}

}  // namespace Kelvo_ThirdPerson
