#pragma once

#include "game/core/anim_graph/animation_event_data.h"

namespace Kelvo_ThirdPerson {

enum class ModifierType { Constant, Curve };

// A factor that may change over a clip.
struct ValueModifier {
  float GetValue(float time) const;
  void OnSave() { serialized = true; }
  void OnLoad();  // A record that was never saved gets its defaults again.

  ModifierType currentModifierType = ModifierType::Constant;
  float constant = 1;
  Curve curve{{{0, 1}, {1, 1}}, Ease::Linear};
  Vec4 defaultCurveRect{0, -1, 1, 3};
  bool serialized = false;
};

// A clip and how to play it.
struct AnimGraphClipInfo {
  float frameRate() const;
  float length() const { return clip ? clip->length : 0; }
  operator ClipPtr() const { return clip; }
  bool drivesTimeScale() const { return customAnimationSpeed && useAsGlobalTimeScale; }
  void OnSave() { serialized = true; }
  void OnLoad();

  ClipPtr clip;
  bool customAnimationSpeed = false;
  bool useAsGlobalTimeScale = false;  // The speed slows the whole world rather than the clip.
  ValueModifier speedModifier{.defaultCurveRect = {0, 0, 1, 3}};
  bool useGravity = true;
  ValueModifier gravityModifier{.defaultCurveRect = {0, -2, 1, 4}};
  bool showDetails = false;
  Vec2 TranistionInAndOut{0.2f, 0.2f};  // Seconds.
  std::vector<AnimationEventData> events;
  std::vector<AnimationEventData> onEndAnimation;
  bool serialized = false;
};

using ClipInfoPtr = std::shared_ptr<const AnimGraphClipInfo>;

}  // namespace Kelvo_ThirdPerson
