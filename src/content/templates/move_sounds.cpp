/*
 * Gives a body one spatial audio source on a child object and plays a one-shot through it for each
 * named clip event.
 */
#include "content/templates/move_sounds.h"

#include "content/art/sound/sounds.h"
#include "content/art/sound/synth.h"
#include "engine/animation/clip_events.h"
#include "engine/audio/audio_source.h"

namespace content {
namespace {

AudioClipPtr Slap() {
  // Made on the first call and shared by every later one.
  static const auto clip =
      MakeSound("Slap", {{Wave::Noise, 0, 0.07f, 1500, 600}, {Wave::Sine, 0, 0.09f, 230, 120, 0.6f}});
  return clip;
}

}  // namespace

void AddMoveSounds(SceneObject& body) {
  // One clip can serve two events: a Touch is the Grab's slap at 0.2 instead of 0.5.
  const struct {
    const char* event;
    AudioClipPtr clip;
    float volume;
  } cues[] = {{"Leap", sounds::Whoosh(), 0.45f},
              {"Touch", Slap(), 0.2f},
              {"Grab", Slap(), 0.5f},
              {"Land", sounds::Thud(), 0.35f},
              {"Thud", sounds::Thud(), 0.8f}};
  AudioSource& source = AddRoutedSource(body.AddChild("Move Sounds", kUp), mix::Bus::Effects);
  source.spatial = true;
  source.minDistance = 5;
  ClipEvents& events = body.Add<ClipEvents>();
  for (const auto& [event, clip, volume] : cues)
    events.On(event).Add(Bind(source, &AudioSource::PlayOneShot, clip, volume));
}

}  // namespace content
