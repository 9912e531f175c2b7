/*
 * Counts calls of the global operator new, the nothrow form by way of the plain one, and serves
 * the memory from malloc and free.
 */
#include "allocations.h"

#include <cstdlib>
#include <new>

namespace {
size_t allocations = 0;
}

[[gnu::noinline]] void* operator new(size_t size) {
  ++allocations;
  return std::malloc(size);
}
[[gnu::noinline]] void* operator new(size_t size, const std::nothrow_t&) noexcept {
  return operator new(size);
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }

size_t Allocations() { return allocations; }
