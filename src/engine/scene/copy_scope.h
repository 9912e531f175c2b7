#pragma once

#include <unordered_map>
#include <vector>

#include "engine/scene/ref.h"

namespace engine::detail {

// Sets a handle aside for the copy of each original before any is made, so that a Ref copied meanwhile
// can point at an object that does not exist yet. Every original must be copied once within the scope.
class CopyScope {
 public:
  explicit CopyScope(const std::vector<const Object*>& originals);
  CopyScope(const CopyScope&) = delete;
  CopyScope& operator=(const CopyScope&) = delete;
  ~CopyScope();

  Handle Remap(Handle original) const;

 private:
  struct Pair {
    Handle original, copy;
  };

  std::unordered_map<uint32_t, Pair> bySlot_;
};

}  // namespace engine::detail
