/*
 * Repeats one round without end: a gesture over the loop, then the loop's stop, then the exercises
 * one after another.
 */
#include "game/core/demo/anim_graph_showcase.h"

namespace Mirel_ParkourSystem {

using namespace Kelvo_ThirdPerson;

Routine AnimGraphShowcase::Show() {
  const Ref<AnimGraph> graph = Get<AnimGraph>();
  const ClipFade whole;
  const MaskFade arms{.targetMask = Mask::Hand, .transitionBack = true};
  while (true) {
    co_await WaitSeconds(1);
    // Not awaited, so the gesture can start over it. StopLoopingClip ends it later.
    graph->CrossFadeAndLoop(loop);
    co_await graph->CrossfadeAvatarMaskAnimationAsync(gesture, arms);
    co_await WaitSeconds(1);
    graph->StopLoopingClip = true;
    co_await WaitSeconds(0.5f);
    for (const ClipPtr& exercise : exercises) co_await graph->CrossFadeAsync(exercise, whole);
  }
}

}  // namespace Mirel_ParkourSystem
