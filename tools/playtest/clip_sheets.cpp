#include "playtest/clip_sheets.h"

namespace playtest {

bool DrawClipSheets(const std::string&, const std::string&) { return false; }

}  // namespace playtest
