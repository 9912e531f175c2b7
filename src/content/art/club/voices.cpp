/*
 * Collects the spoken lines of one occasion from a script of key|words rows. LinesFor turns a
 * row's number into file names, and Recording fetches those clips from a store shared through the
 * World, filling it by Made, which decodes and limits them.
 */
#include "content/art/club/voices.h"

#include <sstream>
#include <unordered_map>

#include "content/art/sound/limiter.h"
#include "content/art/sound/mix.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"

namespace embedded {
std::string_view Voice(std::string_view fileName);
}

namespace content {
namespace {

using namespace engine;

struct Speaker {
  std::string_view name;
  float trimDb;
};

constexpr Speaker kFemale{"slt", mix::kFemaleVoiceDb}, kMale{"rms", mix::kMaleVoiceDb},
    kRobot{"kal", mix::kRobotVoiceDb};

// Decoding and limiting a line takes a while, the club is built again at every visit, and its lines never
// change: each is made once.
struct Recordings {
  std::unordered_map<std::string, AudioClipPtr> byFile;
};

AudioClipPtr Made(const std::string& file, const Speaker& speaker) {
  const AudioClipPtr spoken = ClipFromWav(file, embedded::Voice(file));
  return spoken ? Limited(*spoken, speaker.trimDb, mix::kVoicePeakDb) : nullptr;
}

AudioClipPtr Recording(int line, const Speaker& speaker) {
  const std::string file = Format("{}_{}.wav", speaker.name, line);
  // Without a World there is nowhere to share clips, so they are made afresh and not kept.
  if (!World::Exists()) return Made(file, speaker);
  AudioClipPtr& kept = Shared<Recordings>().byFile[file];
  if (!kept) kept = Made(file, speaker);
  return kept;
}

}  // namespace

Orlesk::VoiceList LinesFor(std::string_view occasion) {
  Orlesk::VoiceList list;
  std::istringstream script{std::string(embedded::Voice("voice_lines.txt"))};
  std::string key, words;
  // Rows that don't match count too, because the number names the file: the third row is slt_2.wav
  // and rms_2.wav.
  for (int line = 0; std::getline(script, key, '|') && std::getline(script, words); ++line) {
    if (key != occasion) continue;
    // A robot has a single voice, so the first slot stays null.
    const bool robot = key.ends_with("Robot");
    list.lines.push_back(
        {robot ? nullptr : Recording(line, kFemale), Recording(line, robot ? kRobot : kMale), words});
  }
  return list;
}

}  // namespace content
