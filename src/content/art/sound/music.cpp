/*
 * Turns short text patterns into looping music clips. A tune holds a tempo, a key, a chord for
 * each bar and one string per instrument; a band reads them bar by bar and adds a tone to its
 * synth for each struck or pitched character. Lead and stabs go in first, then the echo, then bass
 * and drums, so the echo colours the harmony alone. The public functions each keep their finished
 * clip in a static, so the work is done on the first call and later calls share the result.
 */
#include "content/art/sound/music.h"

#include <array>

#include "content/art/sound/synth.h"

namespace content::music {
namespace {

constexpr int kBars = 8;
constexpr int kSteps = 16;  // To a bar.

// Patterns are one character to a step: a digit is a degree of the scale, '-' holds, '.' rests, 'x' strikes.
struct Tune {
  // The tunes below fill these fields by position, so a field moved here must move in each of them
  // too.
  std::string name;
  float beatsPerMinute;
  int key;  // Semitones from middle C.
  bool minor;
  // Needs one digit for each of the kBars bars, since Root() reads it by bar number.
  std::string_view chords;  // The root's degree in each bar.
  std::string_view kick, snare, hat, stabs;
  std::string_view bass;  // Degrees above the chord's root.
  Wave leadWave;
  std::array<std::string_view, kBars> lead;
};

class Band {
 public:
  // A step is a quarter of a beat, 60 / 4 = 15 seconds over the tempo: at 120 beats a minute it
  // lasts 0.125 s, and the 128 steps 16 s.
  explicit Band(const Tune& tune)
      : tune_(tune), step_(15 / tune.beatsPerMinute), synth_(tune.name, kBars * kSteps * step_) {}

  AudioClipPtr Play() {
    for (int bar = 0; bar < kBars; ++bar) PlayHarmony(bar);
    // Echoes what is mixed so far, three steps late. Called after the rhythm, it would double the
    // kick and blur the bass.
    synth_.Echo(3 * step_, 0.25f);
    for (int bar = 0; bar < kBars; ++bar) PlayRhythm(bar);
    return synth_.Finish(0.8f);
  }

 private:
  // Degrees from 7 up carry into the next octave: in minor, degree 9 is kMinor[2] = 3 plus 12, so
  // 15 semitones above the key. The degree must not be negative, as it indexes the scale.
  float Pitch(int degree, int octave) const {
    constexpr int kMajor[] = {0, 2, 4, 5, 7, 9, 11}, kMinor[] = {0, 2, 3, 5, 7, 8, 10};
    const auto& scale = tune_.minor ? kMinor : kMajor;
    return NoteHertz(tune_.key + scale[degree % 7] + 12 * (octave + degree / 7));
  }

  // Calls `note(at, seconds, degree)` for each note of the pattern.
  template <class Note>
  void ForNotes(int bar, std::string_view pattern, Note note) const {
    for (size_t i = 0; i < pattern.size(); ++i) {
      if (pattern[i] == '.' || pattern[i] == '-') continue;
      // A note lasts through the holds behind it: "4-.." gives two steps. A hold that reaches the
      // end of the pattern stops there, so no note is tied into the next bar.
      const size_t end = std::min(pattern.find_first_not_of('-', i + 1), pattern.size());
      // For 'x' the degree comes out as a meaningless number, which the drums and stabs ignore.
      note((bar * kSteps + i) * step_, (end - i) * step_, pattern[i] - '0');
    }
  }

  void PlayHarmony(int bar) {
    ForNotes(bar, tune_.lead[bar], [&](float at, float seconds, int degree) {
      // Half a step longer than written, so that a lead note overlaps the one that follows it.
      synth_.Add({tune_.leadWave, at, seconds + step_ / 2, Pitch(degree, 1), 0, 0.3f, 0.006f, 2.2f, 0.004f});
    });
    ForNotes(bar, tune_.stabs, [&](float at, float seconds, int) {
      for (const int above : {0, 2, 4}) {
        // The remainder folds the chord into one octave: on root 5 the degrees are 5, 0 and 2, not
        // 5, 7 and 9.
        synth_.Add({Wave::Triangle, at, seconds, Pitch((Root(bar) + above) % 7, 0), 0, 0.13f, 0.01f, 1.5f});
      }
    });
  }

  void PlayRhythm(int bar) {
    ForNotes(bar, tune_.bass, [&](float at, float seconds, int degree) {
      synth_.Add({Wave::Triangle, at, seconds, Pitch(Root(bar) + degree, -2), 0, 0.5f, 0.004f, 1});
    });
    ForNotes(bar, tune_.kick, [&](float at, float, int) {
      // Drums have a fixed length, so holds in their patterns change nothing.
      synth_.Add({Wave::Sine, at, 0.16f, 150, 42, 0.8f});
    });
    ForNotes(bar, tune_.snare, [&](float at, float, int) {
      synth_.Add({Wave::Noise, at, 0.14f, 1800, 0, 0.35f});
    });
    ForNotes(bar, tune_.hat, [&](float at, float, int) {
      synth_.Add({Wave::Noise, at, 0.04f, 8000, 0, 0.14f});
    });
  }

  int Root(int bar) const { return tune_.chords[bar] - '0'; }

  // Refers to the caller's tune. The tunes below are temporaries that live until the end of the
  // full expression, so Play() has to be called in that same expression.
  const Tune& tune_;
  // Must stay declared ahead of synth_, whose length is computed from it.
  float step_;
  Synth synth_;
};

}  // namespace

// clang-format off
AudioClipPtr Menu() {
  static const auto clip = Band({"Menu music", 104, -3, true, "00350034",
      "x.....x.x.......", "....x.......x...", "..x...x...x...xx", "..x-......x-.x..", "0-....4.7-..4.0.",
      Wave::Triangle,
      {"4-..2.4-7---..6.", "4---2-..0---....", "3-..5.7-9---..7.", "5---7-..5-4-....",
       "4-..2.4-7---..9.", "7---4-..2---....", "3-5-7-5-3-..2-3-", "4-------1---...."}}).Play();
  return clip;
}

AudioClipPtr Yard() {
  static const auto clip = Band({"Yard music", 96, 0, false, "03540344",
      "x.......x.x.....", "....x.......x...", "..x...x...x...x.", "x-----x-----x---", "0--...0.4--...2.",
      Wave::Sine,
      {"2-4-7---4-2-4---", "5---3-5-7-------", "7-5-2---5-7-9---", "8---6-4-1-------",
       "2-4-7---4-2-4---", "5---7-5-3-------", "4-6-8---6-4-1---", "4-------........"}}).Play();
  return clip;
}

AudioClipPtr Chase() {
  static const auto clip = Band({"Chase music", 132, -8, true, "00560534",
      "x...x...x..xx...", "....x.......x..x", "x.xxx.xxx.xxx.xx", "x..x..x.........", "0.07.0.70.07.04.",
      Wave::Square,
      {"7-.7-.4-7-8-9---", "8-7-4---........", "5-.5-.7-9-7-5---", "6-8-6---4-......",
       "7-.7-.4-7-8-9---", "9-7-5---7-9-....", "7-5-3-5-7---5-7-", "8---6---4---...."}}).Play();
  return clip;
}

AudioClipPtr Club() {
  // The bass falls on steps 2, 6, 10 and 14, halfway between the kicks on 0, 4, 8 and 12.
  static const auto clip = Band({"Club music", 122, -5, true, "00553344",
      "x...x...x...x...", "....x.......x...", "..x...x...x...x.", "...x..x....x..x.", "..0-..0-..0-.70-",
      Wave::Saw,
      {"4..4..7..4..2.4.", "4..4..7..9..7...", "5..5..7..5..2.5.", "5..5..9..7..5...",
       "3..3..5..7..5.3.", "3..3..5..9..7...", "4..4..6..8..6.4.", "8..6..4..1......"}}).Play();
  return clip;
}
// clang-format on

}  // namespace content::music
