#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/animation/track_mixer.h"

namespace engine {

// Plays one property clip at a time, in game time, with no states. What it animates keeps its last value.
class ClipPlayer final : public Component {
 public:
  explicit ClipPlayer(std::vector<ClipPtr> clips = {}) : clips(std::move(clips)) {}

  ClipPtr clip(std::string_view name) const;  // Null, after a fault, when there is none.
  // Starts a clip from its beginning, unless it is playing already.
  void Play(std::string_view name);
  void Play();  // The first clip.
  void Stop() { playback_->clip = nullptr; }
  bool isPlaying() const { return playback_->clip != nullptr; }
  bool IsPlaying(std::string_view name) const { return isPlaying() && playback_->clip->name == name; }
  void Step(float seconds);

  std::vector<ClipPtr> clips;
  bool playOnEnable = false;

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Playback {
    ClipPtr clip;
    float at = 0;
    TrackMixer tracks;
  };

  Transient<Playback> playback_;
};

}  // namespace engine
