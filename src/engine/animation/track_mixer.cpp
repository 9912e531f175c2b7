/*
 * Sums weighted track values in one channel for each animated property, then writes them to the
 * objects. A round is Begin, then Add for each playing clip, then Write. Channels and bindings
 * outlive the round, so names are looked up and rest values read only when a clip is first added
 * with some weight.
 */
#include "engine/animation/track_mixer.h"

#include "engine/scene/log.h"

namespace engine {

void TrackMixer::Begin(SceneObject& owner) {
  owner_ = owner;
  for (Channel& channel : channels_) {
    channel.sum = {};
    channel.weight = 0;
  }
}

void TrackMixer::Add(const ClipPtr& clip, float at, float weight) {
  if (clip->tracks.empty() || weight <= 0) return;
  const Binding& binding = BindingOf(clip);
  const float seconds = clip->Wrapped(at) * clip->length;
  for (size_t i = 0; i < clip->tracks.size(); ++i) {
    if (binding.channels[i] < 0) continue;
    Channel& channel = channels_[binding.channels[i]];
    channel.sum += clip->tracks[i].values.Evaluate(seconds) * weight;
    channel.weight += weight;
  }
}

void TrackMixer::Write(bool restoreRest) {
  for (Channel& channel : channels_) {
    // A channel that has just lost its weight is written once more to return it to rest, and after
    // that left alone for other code to set.
    const bool due = channel.weight > 0 || (restoreRest && channel.disturbed);
    channel.disturbed = channel.weight > 0;
    if (!due || !channel.target) continue;
    // Missing weight is filled from rest: a value of 6 at weight 0.25 over a rest of 2 gives 1.5 +
    // 1.5 = 3. Weight beyond 1 is averaged out.
    const Vec4 value =
        channel.weight > 1 ? channel.sum / channel.weight : channel.sum + channel.rest * (1 - channel.weight);
    channel.property.write(*channel.target, value);
  }
}

// The reference is good only until another clip is bound, as the vector may then move.
const TrackMixer::Binding& TrackMixer::BindingOf(const ClipPtr& clip) {
  const auto known = std::ranges::find(bindings_, clip, &Binding::clip);
  if (known != bindings_.end()) return *known;
  Binding binding{clip};
  for (const Track& track : clip->tracks) binding.channels.push_back(ChannelOf(*clip, track));
  return bindings_.emplace_back(std::move(binding));
}

int TrackMixer::ChannelOf(const AnimationClip& clip, const Track& track) {
  const Ref<SceneObject> target = track.target.empty() ? owner_ : owner_->FindChild(track.target);
  if (!target) {
    LogFault("Clip '{}' animates '{}', which '{}' does not hold", clip.name, track.target, owner_->name);
    // The -1 is kept in the binding, so the fault is logged once and not at every step.
    return -1;
  }
  for (size_t i = 0; i < channels_.size(); ++i) {
    // The writer's address identifies the property, so clips that animate the same one share a
    // channel and blend.
    if (channels_[i].target == target && channels_[i].property.write == track.property.write) return i;
  }
  channels_.push_back({target, track.property, track.property.read(*target)});
  return static_cast<int>(channels_.size()) - 1;
}

}  // namespace engine
