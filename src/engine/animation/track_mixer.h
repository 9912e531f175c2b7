#pragma once

#include <vector>

#include "engine/animation/clip.h"

namespace engine {

// Sums the tracks of the clips that are playing and writes the result to the objects they name.
class TrackMixer {
 public:
  void Begin(SceneObject& owner);
  void Add(const ClipPtr& clip, float at, float weight);
  // With `restoreRest`, whatever weight is missing goes to the value that a property had when first seen.
  void Write(bool restoreRest);

 private:
  struct Channel {
    Ref<SceneObject> target;
    Property property;
    Vec4 rest;
    Vec4 sum;
    float weight = 0;
    bool disturbed = false;
  };
  struct Binding {
    ClipPtr clip;
    std::vector<int> channels;  // One for each track; -1 when its target is missing.
  };

  const Binding& BindingOf(const ClipPtr& clip);
  int ChannelOf(const AnimationClip& clip, const Track& track);

  Ref<SceneObject> owner_;
  std::vector<Channel> channels_;
  std::vector<Binding> bindings_;
};

}  // namespace engine
