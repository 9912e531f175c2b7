/*
 * Runs clips from insertion to removal. CrossFadeAsync and CrossfadeBlendAnimationAsync prepare a
 * node for PlayInserted, which inserts it, lets UpdateWeights drive fades, events and speed, and
 * then waits until it is the newest insertion before taking it out. The looping variant fades on
 * its own and waits for StopLoopingClip. Runs can overlap, so the world's time scale is guarded by
 * a claim that one run holds at a time.
 */
#include "engine/scene/world.h"
#include "game/core/anim_graph/anim_graph.h"

namespace Kelvo_ThirdPerson {
namespace {

// One clip run's hold on the world's time scale. A later run takes it over, and inherits what to restore.
class TimeScaleHold {
 public:
  // Each run draws a fresh number, wanted or not, so a run that did not claim the scale never
  // matches the owner and its Apply and Release do nothing.
  explicit TimeScaleHold(bool wanted) : key_(std::to_string(++owner().runs)) {
    if (!wanted) return;
    // With the scale at 1, a first run may set 0.5; a second one taking over keeps 1 as the value
    // to restore, not 0.5.
    if (owner().key.empty()) owner().value = Time::scale();
    owner().key = key_;
  }
  TimeScaleHold(const TimeScaleHold&) = delete;
  // Covers a routine destroyed in mid-clip. After an explicit Release the key no longer matches,
  // so this does nothing.
  ~TimeScaleHold() { Release(); }

  void Apply(float factor) const {
    if (owner().key == key_) Time::SetScale(owner().value * factor);
  }
  void Release() const {
    Apply(1);
    if (owner().key == key_) owner().key.clear();
  }

 private:
  AnimGraph::TimeScaleClaim& owner() const { return owner_; }

  // Must be declared before key_, whose initializer already goes through this reference.
  AnimGraph::TimeScaleClaim& owner_ = AnimGraph::TimeScaleOwner();
  std::string key_;
};

}  // namespace

AnimGraph::TimeScaleClaim& AnimGraph::TimeScaleOwner() { return Shared<TimeScaleClaim>(); }

Routine AnimGraph::CrossFadeAsync(ClipPtr clip, ClipFade fade) {
  // An info without a clip leaves the passed fade times in force.
  if (fade.clipInfo && fade.clipInfo->clip) {
    if (!clip) clip = fade.clipInfo->clip;
    fade.transitionIn = fade.clipInfo->TranistionInAndOut.x;
    fade.transitionOut = fade.clipInfo->TranistionInAndOut.y;
  }
  if (!clip) co_return Log("no clip found");
  co_await PlayInserted(ClipAt(clip, fade.animationSpeed), clip, fade);
}

Routine AnimGraph::CrossfadeBlendAnimationAsync(ClipPtr clip1, ClipPtr clip2, float clip1Weight,
                                                float transitionIn, bool transitionBack,
                                                float transitionOut) {
  if (!clip1 || !clip2) co_return Log("no clip found");
  const ClipFade fade{transitionIn, transitionBack, transitionOut};
  // SetBlend takes the second input's weight, so a clip1Weight of 0.3 gives clip2 0.7. The run
  // lasts as long as clip1.
  co_await PlayInserted(MixerOf(ClipAt(clip1), ClipAt(clip2), 1 - clip1Weight), clip1, fade);
}

Routine AnimGraph::PlayInserted(NodePtr content, ClipPtr clip, ClipFade fade) {
  const MixerPtr mixer = Insert(std::move(content));
  co_await UpdateWeights(mixer, clip, fade);
  transitionTime = fade.transitionIn;
  // Removing a mixer from under a newer one would reset the newer one's blend to 0, so this waits
  // until it is on top. A dropped run ends without OnComplete.
  while (actionSlot() != mixer) {
    if (!mixer->output()) co_return;  // It was dropped, and will never be back.
    co_await NextFrame();
  }
  if (fade.transitionBack) RestoreSource(*mixer);
  if (fade.OnComplete) fade.OnComplete();
}

Routine AnimGraph::UpdateWeights(MixerPtr mixer, ClipPtr clip, ClipFade fade) {
  const ClipInfoPtr info =
      fade.clipInfo ? fade.clipInfo : std::make_shared<AnimGraphClipInfo>(AnimGraphClipInfo{.clip = clip});
  const float length = (info->clip ? info->clip : clip)->length;
  currentClipStateInfo = {.currentClipInfo = info, .clipLength = length};
  const TimeScaleHold timeScale(info->drivesTimeScale());
  // A copy, because the info is shared and const while fired events are struck off.
  std::vector<AnimationEventData> pending = info->events;
  float timer = 0, normalized = 0, weight = 0, speed = fade.animationSpeed;
  bool overridden = false;

  while (timer <= length) {
    if (info->customAnimationSpeed) {
      // The floor keeps the timer advancing; a factor of 0 would never reach the end.
      const float factor = std::max(info->speedModifier.GetValue(normalized), 0.01f);
      timeScale.Apply(factor);
      mixer->speed = speed = info->useAsGlobalTimeScale ? 1 : factor;
    }
    if (fade.onAnimationUpdate) fade.onAnimationUpdate(normalized, timer);
    currentClipStateInfo.normalizedTime = normalized = Progress(timer, length);

    weight = Progress(timer, fade.transitionIn);
    // For a 2-second clip with a 0.2-second fade out, 1.9 seconds gives 0.1 here and a weight of
    // 0.5. The fade out wins where the two fades overlap.
    const float leaving = timer - (length - fade.transitionOut);
    if (fade.transitionBack && leaving > 0) weight = 1 - Progress(leaving, fade.transitionOut);
    SetBlend(*mixer, weight);

    // Looks one step ahead, so that an event at 1 fires before the timer passes the length and
    // ends the loop.
    const float reached = Progress(timer + Time::delta() * speed, length);
    std::erase_if(pending, [&](const AnimationEventData& event) {
      if (event.normalizedTime <= reached) event.InvokeCustomAnimationEvent(object());
      return event.normalizedTime <= reached;
    });

    overridden = actionSlot() != mixer && fade.transitionBack && StopLoopingClip;
    if (overridden) break;
    co_await NextFrame();
    currentClipStateInfo.deltaTime = Time::delta() * speed;
    currentClipStateInfo.timer = timer += currentClipStateInfo.deltaTime;
  }

  for (const AnimationEventData& event : info->onEndAnimation) event.InvokeCustomAnimationEvent(object());
  currentClipStateInfo.currentClipInfo = nullptr;
  // Released before the wait below, which would otherwise hold the world's time scale until the
  // destructor ran.
  timeScale.Release();
  if (overridden) co_await YieldToSource(mixer, weight, fade.transitionIn);
}

Routine AnimGraph::YieldToSource(MixerPtr mixer, float weight, float transitionIn) {
  // The blend stays as it was for transitionTime seconds, and then moves toward the source.
  for (float timer = 0; timer <= transitionTime + transitionIn; timer += Time::delta()) {
    if (timer >= transitionTime) {
      weight = Lerp(weight, 1, Progress(timer, transitionIn));
      SetBlend(*mixer, 1 - weight);
    }
    co_await NextFrame();
  }
}

void AnimGraph::CrossFadeAndLoop(ClipPtr clip, float transitionIn, bool transitionBack, float transitionOut) {
  StartRoutine(CrossFadeAndLoopAsync(std::move(clip), transitionIn, transitionBack, transitionOut));
}

Routine AnimGraph::CrossFadeAndLoopAsync(ClipPtr clip, float transitionIn, bool transitionBack,
                                         float transitionOut) {
  // Discards a stop requested before this run. The flag belongs to the graph, so one stop reaches
  // every loop waiting on it.
  StopLoopingClip = false;
  if (!clip) co_return Log("no clip found");
  const MixerPtr mixer = Insert(ClipAt(clip));
  co_await FadeBlend(mixer, 0, 1, transitionIn);
  while (!StopLoopingClip) co_await NextFrame();
  // Without transitionBack the clip keeps full weight for transitionOut seconds and is then cut.
  co_await FadeBlend(mixer, 1, transitionBack ? 0 : 1, transitionOut);
  RestoreSource(*mixer);
}

}  // namespace Kelvo_ThirdPerson
