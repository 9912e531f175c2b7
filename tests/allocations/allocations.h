#pragma once

#include <cstddef>

// How often `new` has been called. Linking this replaces the program's allocator.
size_t Allocations();
