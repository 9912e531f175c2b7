/*
 * Plays one clip on an object: Play picks it and rewinds, and Step moves on, mixes its tracks and
 * then tells the object's listeners of the events passed. The position is a fraction of the clip,
 * not seconds.
 */
#include "engine/animation/clip_player.h"

#include "engine/animation/animation_system.h"
#include "engine/animation/graph.h"
#include "engine/animation/listeners.h"
#include "engine/scene/log.h"

namespace engine {

ClipPtr ClipPlayer::clip(std::string_view name) const {
  for (const ClipPtr& candidate : clips) {
    if (candidate->name == name) return candidate;
  }
  LogFault("'{}' has no clip '{}'", object().name, name);
  return nullptr;
}

void ClipPlayer::Play(std::string_view name) {
  const ClipPtr found = clip(name);
  if (!found || IsPlaying(name)) return;
  playback_->clip = found;
  playback_->at = 0;
}

void ClipPlayer::Play() {
  if (!clips.empty()) Play(clips.front()->name);
}

void ClipPlayer::Step(float seconds) {
  // This reference keeps the clip alive for the pointers in `result.events`, after the Stop below
  // or a listener that plays something else.
  const ClipPtr playing = playback_->clip;
  if (!playing) return;
  const float from = playback_->at;
  const float to = playback_->at = from + seconds / playing->length;
  // At exactly 1 it plays on, since AddEvents leaves out `to`: an event at 1 is heard in the step
  // that passes it.
  if (!playing->loop && to > 1) Stop();
  playback_->tracks.Begin(object());
  playback_->tracks.Add(playing, to, 1);
  playback_->tracks.Write(false);
  StepResult result;
  result.AddEvents(*playing, from, to);
  for (const ClipEvent* event : result.events) {
    Notify<AnimationEventListener>(object(), Hear::All,
                                   [&](auto& listener) { listener.OnAnimationEvent(event->name); });
  }
}

void ClipPlayer::OnEnable() {
  Shared<AnimationSystem<ClipPlayer>>().Add(*this);
  if (playOnEnable && !isPlaying()) Play();
}

void ClipPlayer::OnDisable() { Stop(); }

}  // namespace engine
