#include "content/art/club/voices.h"

#include <sstream>

#include "engine/scene/log.h"

namespace embedded {
std::string_view Voice(std::string_view fileName);
}

namespace content {
namespace {

using namespace engine;

AudioClipPtr Recording(int line, std::string_view speaker) {
  const std::string file = Format("{}_{}.wav", speaker, line);
  return ClipFromWav(file, embedded::Voice(file));
}

}  // namespace

Orlesk::VoiceList LinesFor(std::string_view occasion) {
  Orlesk::VoiceList list;
  std::istringstream script{std::string(embedded::Voice("voice_lines.txt"))};
  std::string key, words;
  for (int line = 0; std::getline(script, key, '|') && std::getline(script, words); ++line) {
    if (key != occasion) continue;
    const bool robot = key.ends_with("Robot");
    list.lines.push_back(
        {robot ? nullptr : Recording(line, "slt"), Recording(line, robot ? "kal" : "rms"), words});
  }
  return list;
}

}  // namespace content
