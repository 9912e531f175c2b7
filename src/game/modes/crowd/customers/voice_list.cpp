/*
 * Deals the lines out with a cursor that wraps at the end, where the list is shuffled in place for
 * the next pass.
 */
#include "game/modes/crowd/customers/voice_list.h"
#include "engine/scene/random.h"

namespace Orlesk {

VoiceOverInfo VoiceList::Next() {
  VoiceOverInfo line = lines[index];
  if (++index == lines.size()) {
    index = 0;
    ShuffleArray();
  }
  return line;
}

void VoiceList::ShuffleArray() {
  // Fisher-Yates: the upper bound is exclusive, so i + 1 lets a line stay where it is.
  for (int i = static_cast<int>(lines.size()) - 1; i > 0; --i)
    std::swap(lines[i], lines[Random().Range(0, i + 1)]);
}

}  // namespace Orlesk
