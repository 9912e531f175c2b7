/*
 * Gives every Object a slot in a table and a generation number, which references hold instead of a
 * pointer. Construction fills the slot, and destruction clears it and offers it for reuse. During
 * a CopyScope, copied objects take handles reserved in advance, and references into the copied
 * tree are redirected to them.
 */
#include "engine/scene/ref.h"

#include "engine/scene/copy_scope.h"

namespace engine {
namespace detail {
namespace {

// Serves until the table exists, so that default references can be read during static
// initialization.
Slot emptySlot;

struct SlotTable {
  std::vector<Slot> all{Slot{}};
  std::vector<uint32_t> free;
};

// Never ends, as objects with static lifetime may outlive any other table.
SlotTable& Table() {
  static SlotTable& table = *new SlotTable;
  return table;
}

Handle Reserve() {
  SlotTable& table = Table();
  if (table.free.empty()) {
    table.free.push_back(table.all.size());
    table.all.emplace_back();
    slots = table.all.data();
  }
  const uint32_t slot = table.free.back();
  table.free.pop_back();
  // The generation rises at each use: once slot 5 is reused, an old {5, 1} no longer matches {5,
  // 2} and reads as empty.
  return {slot, ++slots[slot].generation};
}

}  // namespace

Slot* slots = &emptySlot;
constinit thread_local CopyScope* copyScope = nullptr;

Handle Remapped(Handle original) { return copyScope->Remap(original); }

void ThrowEmpty() { throw EmptyReference("an empty reference was used"); }

CopyScope::CopyScope(const std::vector<const Object*>& originals) {
  for (const Object* original : originals) bySlot_[original->handle().slot] = {original->handle(), Reserve()};
  copyScope = this;
}

CopyScope::~CopyScope() { copyScope = nullptr; }

Handle CopyScope::Remap(Handle original) const {
  const auto found = bySlot_.find(original.slot);
  // The generation must match too, or a stale reference to an earlier user of the slot would point
  // at the copy.
  return found != bySlot_.end() && found->second.original == original ? found->second.copy : original;
}

}  // namespace detail

Object::Object() : handle_(detail::Reserve()) { detail::slots[handle_.slot].object = this; }

Object::Object(const Object& source)
    : handle_(detail::copyScope ? detail::Remapped(source.handle_) : source.handle_) {
  // Equal handles mean that the source is not part of a copy in progress, so the new object needs
  // its own.
  if (handle_ == source.handle_) handle_ = detail::Reserve();
  detail::slots[handle_.slot].object = this;
}

Object::~Object() {
  detail::slots[handle_.slot].object = nullptr;
  detail::Table().free.push_back(handle_.slot);
}

}  // namespace engine
