/*
 * Plays short sounds in a test world and checks how long they last and what reaches the speakers.
 * Timing tests ask the source whether it is still playing; the others put RecordingSpeakers into
 * the shared mixer and read the voices it was last given, with their gain and direction.
 */
#include "engine/audio/mixer.h"
#include "engine/scene/time.h"
#include "support/test_world.h"

using namespace engine;
using namespace std::string_view_literals;

namespace {

AudioSource& AddOneSecondSource(Vec3 position = kZero) {
  auto& source = SceneObject::Create("Source", position).Add<AudioSource>();
  // 100 samples at a rate of 100 last one second.
  source.clip = std::make_shared<AudioClip>(AudioClip{"tone", 100, std::vector<int16_t>(100)});
  return source;
}

struct RecordingSpeakers : Speakers {
  // Each call replaces the last, so heard is what sounds now. The voices are copied because a span
  // owns nothing.
  void Play(std::span<const HeardVoice> voices) override { heard.assign(voices.begin(), voices.end()); }

  std::vector<HeardVoice> heard;
};

TEST(AudioSource, PlaysForItsLengthOverItsPitchEvenWithTimeStopped) {
  TestWorld world;
  Time::SetScale(0);
  AudioSource& source = AddOneSecondSource();
  // At double pitch the second lasts 0.5 s, so the checks at 0.45 and 0.55 s lie on either side of
  // its end.
  source.pitch = 2;
  source.Play();
  world.Run(0.45f);
  EXPECT_TRUE(source.isPlaying());
  world.Run(0.1f);
  EXPECT_FALSE(source.isPlaying());
}

TEST(AudioSource, KeepsItsPlaceThroughPauseAndSuspension) {
  TestWorld world;
  AudioSource& source = AddOneSecondSource();
  source.Play();
  world.Run(0.5f);
  source.Pause();
  world.Run(2);
  EXPECT_FALSE(source.isPlaying());
  source.Play();
  world.Suspend();
  world.Run(2);
  world.Resume();
  // Only 0.5 + 0.4 s have been heard by now; the two waits of 2 s must not count. Another 0.2 s
  // passes the end.
  world.Run(0.4f);
  EXPECT_TRUE(source.isPlaying());
  world.Run(0.2f);
  EXPECT_FALSE(source.isPlaying());
}

TEST(AudioSource, ALoopIsHeardFromItsSideUntilItsObjectEnds) {
  TestWorld world;
  auto* speakers = new RecordingSpeakers;
  // The mixer owns the speakers from here on; the raw pointer is only for looking.
  Shared<Mixer>().speakers.reset(speakers);
  SceneObject::Create("Ears", kZero, Yaw(90)).Add<AudioListener>();
  AudioSource& source = AddOneSecondSource({0, 0, 12});
  source.loop = source.spatial = true;
  source.Play();
  world.Run(3.5f);
  ASSERT_EQ(speakers->heard.size(), 1u);
  EXPECT_NEAR(speakers->heard[0].gain, 0.25f, 1e-4f);
  // The ears are turned to face x, which puts a source on the z axis to their left.
  EXPECT_TRUE(Near(speakers->heard[0].direction, kLeft));
  world.Suspend();
  EXPECT_TRUE(speakers->heard.empty());
  world.Resume();
  source.object().Destroy();
  world.Frames(2);
  EXPECT_TRUE(speakers->heard.empty());
}

TEST(Mixer, HearsEverySoundThroughItsGroupAndEachGroupAboveIt) {
  TestWorld world;
  auto* speakers = new RecordingSpeakers;
  Shared<Mixer>().speakers.reset(speakers);
  const auto master = std::make_shared<AudioGroup>(4.0f);
  const auto bus = std::make_shared<AudioGroup>(0.25f, master);
  AudioSource& source = AddOneSecondSource();
  source.group = bus;
  source.volume = 0.5f;
  source.Play();
  PlayClip(source.clip, bus, 0.5f);
  world.Frames(1);
  master->volume = 8;
  world.Frames(1);
  ASSERT_EQ(speakers->heard.size(), 2u);
  // 0.5 of the sound, 0.25 of the bus and 8 of the master multiply to 1. The master was 4 when
  // both sounds began, so a gain fixed at the start would give 0.5.
  for (const HeardVoice& heard : speakers->heard) EXPECT_NEAR(heard.gain, 1, 1e-5f) << heard.voice->oneShot;
}

TEST(AudioClip, ReadsAStereoWavAndRejectsACutOne) {
  TestWorld world;
  // The sv suffix keeps the full length; a plain char pointer would end at the first zero byte.
  const auto wav =
      "RIFF\0\0\0\0WAVEfmt \x10\0\0\0\1\0\2\0\x40\x1f\0\0\0\0\0\0\4\0\x10\0"
      "data\x08\0\0\0\x0a\0\x14\0\xfe\xff\xfc\xff"sv;
  const AudioClipPtr clip = ClipFromWav("line", wav);
  EXPECT_EQ(clip->sampleRate, 8000);
  EXPECT_EQ(clip->samples, (std::vector<int16_t>{15, -3}));
  EXPECT_FALSE(ClipFromWav("cut", wav.substr(0, 30)));
  EXPECT_TRUE(world.TakeFault("cut"));
}

}  // namespace
