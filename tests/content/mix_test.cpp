#include <ebur128.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "content/art/club/voices.h"
#include "content/art/sound/limiter.h"
#include "content/art/sound/mix.h"
#include "content/art/sound/music.h"
#include "content/scenes/catalogue.h"
#include "content/templates/footsteps.h"
#include "engine/scene/scenes.h"
#include "support/test_world.h"

// Each bus's own sounds, rendered at the levels that the scenes give them and measured apart, as a player
// would hear each one alone.
namespace {

using namespace content;

struct Loudness {
  double lufs = -HUGE_VAL;  // Integrated.
  double truePeakDb = -HUGE_VAL;
};

// Sounds of one sample rate laid end to end, each at its gain, with a pause after each.
class Track {
 public:
  Track& Add(const AudioClip& clip, float gain, float pauseSeconds = 0) {
    if (samples_.empty()) rate_ = clip.sampleRate;
    EXPECT_EQ(clip.sampleRate, rate_) << clip.name;
    for (const int16_t sample : clip.samples) samples_.push_back(sample * gain / 32768);
    samples_.resize(samples_.size() + static_cast<size_t>(pauseSeconds * rate_));
    return *this;
  }

  Loudness Measure() const {
    const std::unique_ptr<ebur128_state, void (*)(ebur128_state*)> meter(
        ebur128_init(1, rate_, EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK),
        [](ebur128_state* state) { ebur128_destroy(&state); });
    ebur128_add_frames_float(meter.get(), samples_.data(), samples_.size());
    Loudness loudness;
    double peak = 0;
    ebur128_loudness_global(meter.get(), &loudness.lufs);
    ebur128_true_peak(meter.get(), 0, &peak);
    loudness.truePeakDb = 20 * std::log10(peak);
    return loudness;
  }

 private:
  int rate_ = 0;
  std::vector<float> samples_;
};

// The sound device puts a mono source that comes from nowhere this far down in each of two channels, so it is
// heard 1.5 LU quieter than it measures alone (measured from the program's recordings).
constexpr double kCentreChannelDb = -4.5;

float Through(mix::Bus bus) { return mix::Group(bus)->gain(); }

std::vector<std::pair<const char*, Loudness>> Loops() {
  const struct {
    const char* name;
    AudioClipPtr loop;
    float decibels;
  } loops[] = {{"menu", music::Menu(), mix::kMenuMusicDb},
               {"yard", music::Yard(), mix::kYardMusicDb},
               {"chase", music::Chase(), mix::kChaseMusicDb},
               {"club", music::Club(), mix::kClubMusicDb}};
  std::vector<std::pair<const char*, Loudness>> measured;
  for (const auto& [name, loop, decibels] : loops)
    measured.emplace_back(name, Track().Add(*loop, mix::Gain(decibels) * Through(mix::Bus::Music)).Measure());
  return measured;
}

// Every line of every occasion, one speaker at a time, as the queue's voice source plays them.
std::vector<std::pair<const char*, Loudness>> Speakers() {
  constexpr const char* kOccasions[] = {"friendly", "accept",     "reject",      "punch",
                                        "grabTop",  "wearTop",    "grabHat",     "wearHat",
                                        "noise",    "noiseRobot", "missileLand", "missileLandRobot"};
  Track female, male, robot;
  for (const char* occasion : kOccasions) {
    const bool robotic = std::string_view(occasion).ends_with("Robot");
    for (const Orlesk::VoiceOverInfo& line : LinesFor(occasion).lines) {
      (robotic ? robot : male).Add(*line.maleVoice, Through(mix::Bus::Voice), 0.5f);
      if (line.femaleVoice) female.Add(*line.femaleVoice, Through(mix::Bus::Voice), 0.5f);
    }
  }
  return {{"female", female.Measure()}, {"male", male.Measure()}, {"robot", robot.Measure()}};
}

// A sprint over each floor, every step at full volume.
std::vector<std::pair<std::string, Loudness>> Floors() {
  TestWorld world;
  const Kelvo_ThirdPerson::FootStepEffects& feet = AddFootsteps(SceneObject::Create("Feet"));
  const float gain = feet.stepMixerGroup->gain();
  std::vector<std::pair<std::string, std::vector<AudioClipPtr>>> floors{{"stone", feet.footStepSounds}};
  for (const auto& entry : feet.overrideStepEffects)
    floors.emplace_back(entry.materialName->name, entry.footStepSounds);
  std::vector<std::pair<std::string, Loudness>> measured;
  for (const auto& [name, steps] : floors) {
    Track sprint;
    for (int step = 0; step < 30; ++step) {
      const AudioClip& clip = *steps[step % steps.size()];
      sprint.Add(clip, gain, 0.3f - clip.length());
    }
    measured.emplace_back(name, sprint.Measure());
  }
  return measured;
}

constexpr double kVoiceOverMusicLu = 2;  // Speech is understood over the music without being strained for.
constexpr double kStepsUnderAllLu = 6;   // Heard, but never over what is said or played.
constexpr double kVoicePeakDb = -5;      // Room for the music under the speech, below the mix's ceiling.

TEST(Mix, SpeechSitsOverTheMusicAndFootstepsUnderBoth) {
  const auto loops = Loops();
  const auto speakers = Speakers();
  double loudestMusic = -HUGE_VAL, quietestVoice = HUGE_VAL;
  for (const auto& [name, loudness] : loops) loudestMusic = std::max(loudestMusic, loudness.lufs);
  for (const auto& [name, loudness] : speakers) {
    quietestVoice = std::min(quietestVoice, loudness.lufs);
    EXPECT_LT(loudness.truePeakDb + kCentreChannelDb, kVoicePeakDb) << name << " voice, dBTP";
  }
  for (const auto& [name, loudness] : loops)
    EXPECT_GE(quietestVoice - loudness.lufs, kVoiceOverMusicLu)
        << "LU of the quietest voice over the " << name << " music";
  for (const auto& [name, loudness] : Floors())
    EXPECT_GE(std::min(quietestVoice, loudestMusic) - loudness.lufs, kStepsUnderAllLu)
        << "LU of " << name << " steps under the voices and the music";
}

// A source routed nowhere would skip the master, and play far under the rest of the game.
TEST(Mix, EverySceneRoutesEachOfItsSoundsThroughTheMaster) {
  TestWorld world;
  RegisterContent();
  StartGame({});
  const std::shared_ptr<AudioGroup> master = mix::Group(mix::Bus::Music)->parent;
  for (const char* scene : {"Splash", "Yard", "Menu", "EscapeRun", "ClubDoor"}) {
    Scenes::Load(scene);
    world.Run(2);
    for (const Ref<AudioSource>& source : FindAll<AudioSource>(Inactive::Include)) {
      std::shared_ptr<AudioGroup> root = source->group;
      while (root && root->parent) root = root->parent;
      EXPECT_EQ(root, master) << scene << ": " << source->object().name;
    }
  }
}

TEST(Limiter, HoldsPeaksUnderItsCeilingAndLeavesTheRestAlone) {
  AudioClip clip{"hum and knock", 16000};
  for (int i = 0; i < 16000; ++i) {
    const float level = i >= 8000 && i < 8080 ? 0.9f : 0.1f;
    clip.samples.push_back(static_cast<int16_t>(level * 32767 * std::sin(i * 0.3f)));
  }
  const AudioClipPtr limited = Limited(clip, 0, -6);
  for (size_t i = 0; i < clip.samples.size(); ++i) {
    ASSERT_LE(std::abs(limited->samples[i]), mix::Gain(-6) * 32767 + 1) << i;
    if (i < 7700 || i > 13000) {
      ASSERT_NEAR(limited->samples[i], clip.samples[i], 16) << i;  // The gain has come back by then.
    }
  }
}

}  // namespace
