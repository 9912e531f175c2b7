/*
 * Builds the shared sound effects from synthesised tones and attaches sources that play clips. The
 * effects are made on first use and held in statics, so all callers get the same clip. The helpers
 * that add a child differ in whether the source starts when enabled and whether it loops; they
 * meet in one function that fills in the source and routes it to the group of its bus.
 */
#include "content/art/sound/sounds.h"

#include "content/art/sound/synth.h"

namespace content::sounds {
namespace {

using enum Wave;

// Notes one after another; the last rings on.
AudioClipPtr Arpeggio(std::string name, Wave wave, const std::vector<int>& notes, float gap, float ring) {
  std::vector<Tone> tones;
  for (size_t i = 0; i < notes.size(); ++i) {
    // Notes before the last sound for two gaps, so each overlaps the next. Coins starts its last
    // note at 4 * 0.06 = 0.24 s and lets it ring 0.45 s, which makes a clip of 0.69 s.
    const float seconds = i + 1 == notes.size() ? ring : 2 * gap;
    tones.push_back({wave, i * gap, seconds, NoteHertz(notes[i])});
    // A quieter sine an octave below gives the note body.
    tones.push_back(
        {.wave = Sine, .at = i * gap, .seconds = seconds, .hertz = NoteHertz(notes[i] - 12), .volume = 0.4f});
  }
  return MakeSound(std::move(name), tones, 0.5f);
}

AudioClipPtr MakeTyping() {
  Synth synth("Typing", 1.2f);
  RandomStream random(3);
  for (int key = 0; key < 14; ++key) {
    // Keys are about 0.086 s apart, plus a random delay that breaks the even beat. The last starts
    // by 1.144 s at the latest and so ends before the loop does.
    const float at = key * 1.2f / 14 + random.Range(0.0f, 0.03f);
    synth.Add({Noise, at, 0.03f, random.Range(1500.0f, 3200.0f)}).Add({Sine, at, 0.03f, 260, 140});
  }
  return synth.Finish(0.3f);
}

AudioClipPtr MakeRotor() {
  Synth synth("Rotor", 1);
  for (int blade = 0; blade < 12; ++blade) {
    // Twelve even beats fill the second exactly, so the rhythm carries on across the loop's seam.
    // The last noise starts at 0.917 s and runs 0.12 s; its final 0.037 s wraps round to the
    // start.
    synth.Add({Noise, blade / 12.0f, 0.12f, 320, 120}).Add({Sine, blade / 12.0f, 0.09f, 75, 50});
  }
  return synth.Finish();
}

}  // namespace

AudioClipPtr Click() {
  static const auto clip =
      MakeSound("Click", {{Sine, 0, 0.07f, 620, 980}, {Noise, 0, 0.015f, 3000, 0, 0.25f}}, 0.4f);
  return clip;
}

AudioClipPtr Coins() {
  static const auto clip = Arpeggio("Coins", Square, {23, 28, 23, 28, 35}, 0.06f, 0.45f);
  return clip;
}

AudioClipPtr Chime() {
  static const auto clip = Arpeggio("Chime", Triangle, {12, 16, 19, 24}, 0.07f, 0.6f);
  return clip;
}

AudioClipPtr Fanfare() {
  static const auto clip = Arpeggio("Fanfare", Saw, {7, 12, 16, 19, 16, 19, 24}, 0.14f, 1.6f);
  return clip;
}

AudioClipPtr Failure() {
  static const auto clip = Arpeggio("Failure", Square, {2, 1, 0, -1}, 0.2f, 0.9f);
  return clip;
}

AudioClipPtr Whoosh() {
  // The slow attack of 0.12 s, with the noise rising from 400 to 2200 Hz, makes it swell instead
  // of strike.
  static const auto clip = MakeSound("Whoosh", {{Noise, 0, 0.3f, 400, 2200, 1, 0.12f, 3}}, 0.45f);
  return clip;
}

AudioClipPtr Thud() {
  // The falling sine is the weight of the blow, the short noise its contact.
  static const auto clip = MakeSound("Thud", {{Sine, 0, 0.22f, 150, 45}, {Noise, 0, 0.08f, 500, 150, 0.5f}});
  return clip;
}

AudioClipPtr TypingLoop() {
  static const auto clip = MakeTyping();
  return clip;
}

AudioClipPtr RotorLoop() {
  static const auto clip = MakeRotor();
  return clip;
}

}  // namespace content::sounds

namespace content {
namespace {

struct SourceSettings {
  mix::Bus bus;
  float volume;
  bool playOnEnable, loop;
};

// Needs a clip, since the child is named after it.
AudioSource& AddSource(SceneObject& parent, AudioClipPtr clip, const SourceSettings& settings) {
  AudioSource source;
  source.clip = std::move(clip);
  source.group = mix::Group(settings.bus);
  source.volume = settings.volume;
  source.playOnEnable = settings.playOnEnable;
  source.loop = settings.loop;
  // The source is complete before it is added, so the component starts out with its clip, group
  // and flags. The name is read through source.clip because `clip` has been moved from.
  return parent.AddChild(source.clip->name + " sound").Add<AudioSource>(source);
}

}  // namespace

AudioSource& AddSound(SceneObject& parent, AudioClipPtr clip, mix::Bus bus, float volume) {
  return AddSource(parent, std::move(clip), {bus, volume, false, false});
}

AudioSource& AddSoundOnEnable(SceneObject& parent, AudioClipPtr clip, mix::Bus bus, float volume) {
  return AddSource(parent, std::move(clip), {bus, volume, true, false});
}

AudioSource& AddLoop(SceneObject& parent, AudioClipPtr clip, mix::Bus bus, float volume) {
  return AddSource(parent, std::move(clip), {bus, volume, true, true});
}

// Takes the level in decibels, such as the constants in mix.h, where AddLoop() takes a plain
// volume.
AudioSource& AddMusic(SceneObject& parent, AudioClipPtr loop, float decibels) {
  return AddLoop(parent, std::move(loop), mix::Bus::Music, mix::Gain(decibels));
}

// Unlike the helpers above it accepts no clip, as it never reads the clip's name. Volume and flags
// keep their defaults for the caller to set.
AudioSource& AddRoutedSource(SceneObject& object, mix::Bus bus, AudioClipPtr clip) {
  AudioSource& source = object.Add<AudioSource>();
  source.clip = std::move(clip);
  source.group = mix::Group(bus);
  return source;
}

}  // namespace content
