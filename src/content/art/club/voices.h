#pragma once

#include <string_view>

#include "game/modes/crowd/customers/voice_list.h"

namespace content {

// The lines that voice_lines.txt has for an occasion, as they were spoken at build time.
Orlesk::VoiceList LinesFor(std::string_view occasion);

}  // namespace content
