#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Object;

namespace detail {

struct Handle {
  uint32_t slot = 0;  // Slot 0 is always empty.
  uint32_t generation = 0;

  bool operator==(const Handle&) const = default;
};

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 0;
};

class CopyScope;

extern Slot* slots;
extern constinit thread_local CopyScope* copyScope;  // Set while a subtree is being copied.

Handle Remapped(Handle original);
[[noreturn]] void ThrowEmpty();

}  // namespace detail

// Anything that a Ref can point at. Main thread only.
class Object {
 public:
  Object();
  Object(const Object& source);
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  detail::Handle handle() const { return handle_; }

 private:
  detail::Handle handle_;
};

class EmptyReference : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// A weak reference that reads as empty once its target is gone. Using an empty one throws
// EmptyReference. T may also be an interface that the target implements.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : handle_(target ? HandleOf(*target) : detail::Handle{}) {}
  Ref(T& target) : handle_(HandleOf(target)) {}
  // While a subtree is being copied, a reference into it comes out pointing at the copy.
  Ref(const Ref& other) : handle_(detail::copyScope ? detail::Remapped(other.handle_) : other.handle_) {}
  template <class U>
  requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
      : handle_(other.handle()) {}
  Ref& operator=(const Ref&) = default;

  T* get() const {
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<T*>(target());
    } else {
      return dynamic_cast<T*>(target());
    }
  }
  T& operator*() const {
    T* found = get();
    if (!found) detail::ThrowEmpty();
    return *found;
  }
  T* operator->() const { return &**this; }
  explicit operator bool() const { return target() != nullptr; }

  // Empty unless the target is a U.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(target());
  }

  // All empty references are equal.
  bool operator==(const Ref& other) const { return target() == other.target(); }
  // Stays the same after the target is gone, and is never reused: fit for a map key.
  uint64_t id() const { return uint64_t{handle_.generation} << 32 | handle_.slot; }
  detail::Handle handle() const { return handle_; }

 private:
  static detail::Handle HandleOf(T& target) {
    if constexpr (std::is_base_of_v<Object, T>) {
      return target.Object::handle();
    } else {
      return dynamic_cast<const Object&>(target).handle();
    }
  }
  Object* target() const {
    const detail::Slot& slot = detail::slots[handle_.slot];
    return slot.generation == handle_.generation ? slot.object : nullptr;
  }

  detail::Handle handle_;
};

// Working state that a copy of its component must not inherit: it starts afresh as `T{}`.
template <class T>
struct Transient {
  Transient() = default;
  Transient(const Transient&) {}
  Transient& operator=(const Transient&) { return *this; }

  T& operator*() { return value; }
  const T& operator*() const { return value; }
  T* operator->() { return &value; }
  const T* operator->() const { return &value; }

  T value{};
};

}  // namespace engine
