#pragma once

#include <string>

namespace playtest {

// Draws every clip and preset whose name contains `filter` into `folder`, one picture each. False when that
// failed.
bool DrawClipSheets(const std::string& folder, const std::string& filter);

}  // namespace playtest
