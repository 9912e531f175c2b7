/*
 * Adds masked clips on top of the chain and fades them out, newest first. AddLayer and
 * RemoveAvatarMaskAsync coordinate through maskAdding, maskRemoving and layersBeingAdded: each
 * raises its flag first, which cuts short the other's fade, and then waits for the other to
 * finish.
 */
#include "game/core/anim_graph/anim_graph.h"

namespace Kelvo_ThirdPerson {

const AvatarMask& AnimGraph::MaskFor(const MaskFade& fade) const {
  if (fade.mask) return *fade.mask;
  if (fade.targetMask == Mask::RightFinger) return rightFingerMask;
  return fade.targetMask == Mask::UpperBody ? upperBodyMask : handMask;
}

void AnimGraph::CrossfadeAvatarMaskAnimation(ClipPtr clip, MaskFade fade) {
  StartRoutine(CrossfadeAvatarMaskAnimationAsync(std::move(clip), fade));
}

Routine AnimGraph::CrossfadeAvatarMaskAnimationAsync(ClipPtr clip, MaskFade fade) {
  // At speed 2 a 1.2-second clip with a 0.2-second fade lasts 0.6 seconds and fades in 0.1. A
  // speed of 0 or less makes both times 0.
  const float stretch = fade.animationSpeed > 0 ? 1 / fade.animationSpeed : 0;
  fade.transitionInTime *= stretch;
  if (!clip) return AddLayer(nullptr, 0, fade);
  return AddLayer(ClipAt(clip, fade.animationSpeed), clip->length * stretch, fade);
}

Routine AnimGraph::CrossfadeBlendAnimationAsyncLayer(ClipPtr clip1, ClipPtr clip2, float clip1Weight,
                                                     MaskFade fade) {
  if (clip1 && clip2)
    return AddLayer(MixerOf(ClipAt(clip1), ClipAt(clip2), 1 - clip1Weight), clip1->length, fade);
  Log("no clip found");
  return AddLayer(nullptr, 0, fade);
}

Routine AnimGraph::AddLayer(NodePtr content, float length, MaskFade fade) {
  maskAdding = true;
  while (maskRemoving) co_await NextFrame();
  if (content) {
    ++layersBeingAdded;
    const MixerPtr layer = layerMixerList.emplace_back(Insert(content));
    // Limits only the clip's input; the source keeps weight 1 while the fade moves the weight of
    // input 1.
    layer->SetMask(1, MaskFor(fade));
    for (float t = 0; t < fade.transitionInTime && layer->output() && !maskRemoving; t += Time::delta()) {
      layer->SetWeight(1, t / fade.transitionInTime);
      co_await NextFrame();
    }
    layer->SetWeight(1, 1);
    if (fade.transitionBack) {
      co_await WaitSeconds(length - fade.transitionInTime);
      // The removal waits for the count to drop below, by which time this routine is also about to
      // clear maskAdding, so its fade is not cut short.
      if (fade.removeMaskAfterComplete) RemoveAvatarMask(0.2f, false);
    }
    --layersBeingAdded;
  }
  maskAdding = false;
}

void AnimGraph::RemoveAvatarMask(float seconds, bool removeAllLayer) {
  StartRoutine(RemoveAvatarMaskAsync(seconds, removeAllLayer));
}

Routine AnimGraph::RemoveAvatarMaskAsync(float seconds, bool removeAllLayer) {
  maskRemoving = true;
  // Only for additions under way: one that has not begun is itself waiting for this.
  while (layersBeingAdded > 0) co_await NextFrame();
  while (!layerMixerList.empty()) {
    // A copy of the pointer, which keeps the layer alive through the waits and past its erasure
    // from the list.
    const MixerPtr layer = layerMixerList.back();
    for (float t = 0; t < seconds && layer->output() && !maskAdding; t += Time::delta()) {
      layer->SetWeight(1, 1 - t / seconds);
      co_await NextFrame();
    }
    // Does nothing if the layer has left the chain already, but the list entry must still go.
    RestoreSource(*layer);
    std::erase(layerMixerList, layer);
    if (!removeAllLayer) break;
  }
  maskRemoving = false;
}

}  // namespace Kelvo_ThirdPerson
