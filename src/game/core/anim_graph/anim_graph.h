#pragma once

#include <map>
#include <optional>

#include "engine/animation/animator.h"
#include "engine/animation/controller.h"
#include "engine/animation/graph.h"
#include "game/core/anim_graph/anim_graph_clip_info.h"

namespace Kelvo_ThirdPerson {

enum class Mask { Hand, UpperBody, RightFinger };

struct CurrentClipStateInfo {
  bool isPlayingAnimation() const { return currentClipInfo != nullptr; }

  ClipInfoPtr currentClipInfo;
  float normalizedTime = 0, timer = 0, deltaTime = 0, clipLength = 0;
};

// Times are seconds. A fade of no length happens at once.
struct ClipFade {
  float transitionIn = 0.2f;
  bool transitionBack = true;
  float transitionOut = 0.2f;
  float animationSpeed = 1;
  std::function<void(float normalizedTime, float seconds)> onAnimationUpdate;
  std::function<void()> OnComplete;
  ClipInfoPtr clipInfo;  // Its clip and fade times win over the others.
};

struct MaskFade {
  Mask targetMask = Mask::Hand;
  bool transitionBack = false;     // The routine lasts as long as the clip.
  std::optional<AvatarMask> mask;  // In place of targetMask.
  float transitionInTime = 0.2f;
  bool removeMaskAfterComplete = true;
  float animationSpeed = 1;
};

// Fades clips and masked layers in over whatever the animator's controller plays, and out again. Each
// insertion takes the chain so far as its input 0, so overlapping ones stack.
class AnimGraph : public Component {
 public:
  struct TimeScaleClaim {
    std::string key;  // Of the clip run that holds the world's time scale; empty for none.
    float value = 1;  // What to restore.
    int runs = 0;
  };
  static TimeScaleClaim& TimeScaleOwner();

  void CreateGraph(ControllerPtr overrideController = nullptr);
  void SetupAnimationGraph();
  void CreateDefaultMask();

  void CrossFade(ClipPtr clip, ClipFade fade = {}) {
    StartRoutine(CrossFadeAsync(std::move(clip), std::move(fade)));
  }
  Routine CrossFadeAsync(ClipPtr clip, ClipFade fade);
  // Holds the clip until StopLoopingClip is set.
  void CrossFadeAndLoop(ClipPtr clip, float transitionIn = 0.2f, bool transitionBack = true,
                        float transitionOut = 0.2f);
  Routine CrossFadeAndLoopAsync(ClipPtr clip, float transitionIn, bool transitionBack, float transitionOut);
  Routine CrossfadeBlendAnimationAsync(ClipPtr clip1, ClipPtr clip2, float clip1Weight,
                                       float transitionIn = 0.2f, bool transitionBack = true,
                                       float transitionOut = 0.2f);
  Routine CrosseFadeOverrideController(ControllerPtr overrideController, float seconds = 0.2f);
  void TransitionBack();       // Drops the newest insertion at once.
  void TransitionBackFully();  // Drops them all.

  void CrossfadeAvatarMaskAnimation(ClipPtr clip, MaskFade fade = {});
  Routine CrossfadeAvatarMaskAnimationAsync(ClipPtr clip, MaskFade fade);
  Routine CrossfadeBlendAnimationAsyncLayer(ClipPtr clip1, ClipPtr clip2, float clip1Weight, MaskFade fade);
  void RemoveAvatarMask(float seconds = 0.2f, bool removeAllLayer = false);
  Routine RemoveAvatarMaskAsync(float seconds, bool removeAllLayer);

  void SaveAnimatorParameters();
  void RestoreAnimatorParameters();

  const ClipInfoPtr& currentClipInfo() const { return currentClipStateInfo.currentClipInfo; }
  const NodePtr& actionSlot() const { return actionMixer->input(0); }

  void OnCreate() override { CreateGraph(); }
  void OnFrame() override;
  void OnDisable() override;
  void OnDestroy() override;

  using MixerPtr = std::shared_ptr<MixerNode>;
  std::string graphName;
  Ref<Animator> animator;
  AvatarMask handMask, upperBodyMask, rightFingerMask;
  bool maskRemoving = false, maskAdding = false;
  std::vector<MixerPtr> layerMixerList;  // Oldest first.
  CurrentClipStateInfo currentClipStateInfo;
  bool StopLoopingClip = false;

 private:
  static float Progress(float elapsed, float seconds) { return seconds > 0 ? Clamp01(elapsed / seconds) : 1; }
  static void SetBlend(MixerNode& mixer, float secondWeight);
  static MixerPtr MixerOf(NodePtr first, NodePtr second = nullptr, float secondWeight = 0);
  static NodePtr ClipAt(ClipPtr clip, float speed = 1);
  static void RestoreSource(MixerNode& inserted);
  MixerPtr Insert(NodePtr content);
  static Routine FadeBlend(MixerPtr mixer, float from, float to, float seconds);

  Routine PlayInserted(NodePtr content, ClipPtr clip, ClipFade fade);
  Routine UpdateWeights(MixerPtr mixer, ClipPtr clip, ClipFade fade);
  Routine YieldToSource(MixerPtr mixer, float weight, float transitionIn);
  Routine AddLayer(NodePtr content, float length, MaskFade fade);
  const AvatarMask& MaskFor(const MaskFade& fade) const;

  MixerPtr actionMixer, animatorOutput;
  std::shared_ptr<StateMachineNode> playableAnimator;
  std::map<std::string, float> savedParameters;
  float transitionTime = 0;  // How long an overridden clip waits before it gives way.
  int layersBeingAdded = 0;
};

}  // namespace Kelvo_ThirdPerson
