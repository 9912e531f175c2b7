/*
 * Adds a facial expression to a body clip. InMood appends one track for each of five features to a
 * copy, leaving the given clip as it was. FaceTrack spreads weights evenly over the clip's length
 * as keys, and Syllables supplies those of a speaking jaw.
 */
#include "content/clips/moods.h"

#include "engine/render/skinned_mesh_renderer.h"
#include "game/component.h"

namespace content {
namespace {

enum Feature { kFrown, kAnger, kWorry, kSurprise, kJaw };

// The shapes of the left and the right side.
constexpr std::array<const char*, 2> kShapes[] = {{"Body.FrownLeft", "Body.FrownRight"},
                                                  {"Body.BrowInnerDownLeft", "Body.BrowInnerDownRight"},
                                                  {"Body.BrowInnerUpLeft", "Body.BrowInnerUpRight"},
                                                  {"Body.BrowUpLeft", "Body.BrowUpRight"},
                                                  {"Body.JawOpen", "Body.JawOpen"}};

template <Feature feature>
Track FaceTrack(const std::vector<float>& weights, float seconds) {
  const Property shape{[](const SceneObject&) { return Vec4{}; },
                       [](SceneObject& body, Vec4 value) {
                         // The jaw has no sides: its one shape is listed twice and simply set
                         // twice to the same value.
                         for (const char* name : kShapes[feature])
                           body.Get<SkinnedMeshRenderer>()->SetShapeWeight(name, value.x);
                       }};
  Track track{"Body", shape};
  // Runs one past the end and wraps round, so the last key equals the first. A single weight is
  // thus held throughout, and a loop closes without a jump.
  for (size_t i = 0; i <= weights.size(); ++i)
    track.values.keys.push_back({seconds * i / weights.size(), Vec4(weights[i % weights.size()])});
  return track;
}

std::vector<float> Syllables(float widest, float seconds) {
  // For 2 seconds and a widest of 60 this makes 8 syllables, so 16 weights, beginning -40, 60,
  // -40, 33.
  constexpr float kPerSecond = 4, kStress[] = {1, 0.55f, 0.85f, 0.4f, 0.7f};
  std::vector<float> weights;
  for (int i = 0; i < RoundToInt(seconds * kPerSecond); ++i)
    weights.insert(weights.end(), {-40, widest * kStress[i % std::size(kStress)]});
  return weights;
}

}  // namespace

ClipPtr InMood(const ClipPtr& clip, const Mood& mood) {
  AnimationClip acted = *clip;
  const float seconds = acted.length;
  acted.tracks.insert(
      acted.tracks.end(),
      {FaceTrack<kFrown>({mood.frown}, seconds), FaceTrack<kAnger>({mood.anger}, seconds),
       FaceTrack<kWorry>({mood.worry}, seconds), FaceTrack<kSurprise>({mood.surprise}, seconds),
       FaceTrack<kJaw>(mood.speaks ? Syllables(mood.jaw, seconds) : std::vector{mood.jaw}, seconds)});
  return MakeClip(std::move(acted));
}

}  // namespace content
