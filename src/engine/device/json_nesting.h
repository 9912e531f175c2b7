#pragma once

#include <string_view>

namespace engine {

// How deeply arrays and objects nest in JSON text, found without parsing it: a parse, a copy or a dump of a
// deeply nested value recurses that deep, so text past a sane depth is best refused unread.
int JsonNesting(std::string_view text);

}  // namespace engine
