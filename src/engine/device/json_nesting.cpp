/*
 * Counts brackets in one pass and keeps the greatest depth, leaving out those inside strings:
 * {"a":[1,"]"]} gives 2.
 */
#include "engine/device/json_nesting.h"

#include <algorithm>

namespace engine {

int JsonNesting(std::string_view text) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (const char letter : text) {
    // The letter after a backslash never ends the string, so an escaped quote is passed over.
    if (escaped) {
      escaped = false;
    } else if (inString) {
      escaped = letter == '\\';
      inString = letter != '"';
    } else if (letter == '"') {
      inString = true;
    } else if (letter == '[' || letter == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (letter == ']' || letter == '}') {
      --depth;
    }
  }
  return deepest;
}

}  // namespace engine
