#pragma once

#include "content/scenes/escape_run/course.h"

namespace content {

// Sky, sea, acid, the prison round the course, and the death zone under it all. `firstPieces` holds the index
// of each section's first footprint.
void AddIsland(Course& course, const std::vector<size_t>& firstPieces, bool night);

}  // namespace content
