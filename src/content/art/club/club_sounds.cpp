/*
 * Synthesises the club's sound effects from short lists of tones and noise bursts. One-off sounds
 * go through MakeSound, and families of similar ones through the helpers Impact, Repeated and
 * NoiseLoop. Siren and NoiseLoop drive a Synth of fixed length directly, since they have to fill a
 * loop.
 */
#include "content/art/club/club_sounds.h"

#include "content/art/sound/sounds.h"
#include "content/art/sound/synth.h"

namespace content::club_sounds {
namespace {

using enum Wave;

// A smack of noise over a thump that drops in pitch.
AudioClipPtr Impact(std::string name, float smackHertz, float thumpHertz, float seconds) {
  // The noise lasts half as long as the thump, whose pitch falls to 0.35 of its start: 130 Hz ends
  // near 46.
  return MakeSound(std::move(name), {{Noise, 0, seconds * 0.5f, smackHertz},
                                     {Sine, 0, seconds, thumpHertz, thumpHertz * 0.35f}});
}

// The same short tone again and again, `climb` times higher each time.
AudioClipPtr Repeated(std::string name, Tone tone, int count, float every, float climb) {
  // The tone is a copy, so the loop can step it along. A climb below 1 descends: Shatter's seven
  // tones fall from 4200 Hz to about 2090, and overlap because they start faster than they end.
  std::vector<Tone> tones;
  for (int i = 0; i < count; ++i, tone.at += every, tone.hertz *= climb) tones.push_back(tone);
  return MakeSound(std::move(name), tones, 0.5f);
}

AudioClipPtr NoiseLoop(std::string name, float hertz, float peak) {
  Synth synth(std::move(name), 1);
  // Bursts of 0.4 s start every 0.125 s, so three or four overlap once under way and blur into a
  // steady sound.
  for (int i = 0; i < 8; ++i) synth.Add({Noise, i / 8.0f, 0.4f, hertz, 0, 1, 0.15f, 1});
  return synth.Finish(peak);
}

}  // namespace

// The order is a contract with the index constants in the header: Bat has to stay at 7 and Whistle
// at 12. An entry inserted before them would shift them without an error, so new ones belong at
// the end.
std::vector<AudioClipPtr> EffectTable() {
  return {
      Impact("Heavy hit", 500, 130, 0.35f),
      Impact("Slap", 3200, 520, 0.12f),
      sounds::Whoosh(),
      Repeated("Scanner", {Square, 0, 0.09f, 1500}, 4, 0.14f, 1),
      Impact("Stamp", 1100, 260, 0.16f),
      Impact("Punch", 800, 180, 0.2f),
      sounds::Coins(),
      Impact("Bat", 2000, 760, 0.22f),
      Repeated("Shatter", {Triangle, 0, 0.16f, 4200}, 7, 0.035f, 0.89f),
      MakeSound("Pan", {{Sine, 0, 0.9f, 520}, {Sine, 0, 0.7f, 1370, 0, 0.6f}, {Noise, 0, 0.05f, 2500}}),
      Repeated("Gate", {Noise, 0, 0.07f, 600}, 16, 0.085f, 1.03f),
      Repeated("Key", {Square, 0, 0.04f, 900}, 2, 0.12f, 1.5f),
      MakeSound("Whistle", {{Sine, 0, 0.7f, 2500, 0, 1, 0.02f, 0.6f, 0.05f}}, 0.4f),
      MakeSound("Startle", {{Sine, 0, 0.9f, 1300, 380, 1, 0.02f, 1.5f, 0.08f}}, 0.5f),
      MakeSound("Launch", {{Noise, 0, 2, 250, 2200, 1, 0.1f, 2}, {Saw, 0, 2, 70, 320, 0.3f, 0.1f, 2}}),
      Impact("Body fall", 260, 90, 0.3f),
  };
}

AudioClipPtr Explosion() {
  return MakeSound("Explosion", {{Noise, 0, 1.3f, 900, 70}, {Sine, 0, 0.8f, 110, 28}}, 0.9f);
}

AudioClipPtr Hiss() { return NoiseLoop("Hiss", 4200, 0.3f); }
AudioClipPtr Roar() { return NoiseLoop("Roar", 320, 0.55f); }
AudioClipPtr Ignition() { return MakeSound("Ignition", {{Noise, 0, 0.72f, 120, 700, 1, 0.25f, 0.3f}}); }
AudioClipPtr Boing() { return MakeSound("Boing", {{Triangle, 0, 0.7f, 150, 420, 1, 0.004f, 3, 0.18f}}); }
AudioClipPtr Twang() { return MakeSound("Twang", {{Saw, 0, 0.3f, 240, 110, 1, 0.002f, 6}}, 0.5f); }

AudioClipPtr Toot() {
  return MakeSound(
      "Toot", {{Saw, 0, 0.16f, 392, 0, 1, 0.02f, 0.5f}, {Saw, 0.18f, 0.85f, 523, 0, 1, 0.03f, 1, 0.012f}});
}

AudioClipPtr Siren() {
  // Two notes of 0.6 s fill the 1.2 s exactly, leaving no silence where the loop repeats.
  return Synth("Siren", 1.2f)
      .Add({Triangle, 0, 0.6f, 740, 0, 1, 0.02f, 0.3f})
      .Add({Triangle, 0.6f, 0.6f, 560, 0, 1, 0.02f, 0.3f})
      .Finish(0.4f);
}

}  // namespace content::club_sounds
