#pragma once

#include <functional>
#include <vector>

#include "engine/scene/ref.h"

namespace engine {

// A callback that calls a method with fixed arguments, and does nothing once its target is gone.
// Copied with a subtree, it calls the copy.
template <class T, class Base, class Result, class... Params, class... Fixed>
auto Bind(Ref<T> target, Result (Base::*method)(Params...), Fixed... fixed) {
  return [target, method, fixed...](auto&&... rest) {
    if (target) (target.get()->*method)(fixed..., rest...);
  };
}
template <class T, class Base, class Result, class... Params, class... Fixed>
requires std::is_base_of_v<Object, T>
auto Bind(T& target, Result (Base::*method)(Params...), Fixed... fixed) {
  return Bind(Ref<T>(target), method, fixed...);
}

// A list of callbacks, which may change while it runs.
template <class... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  Event() = default;
  Event(const Event& source) {
    for (const Entry& entry : source.entries_) {
      if (!entry.subscribed) Add(entry.callback);
    }
  }
  Event& operator=(const Event&) = default;

  // Scene wiring. It is copied with its component, so it captures Refs (see Bind) and never `this`.
  void Add(Callback callback) { entries_.push_back({std::move(callback), {}, false, ++lastId_}); }

  // Lasts until Unsubscribe or the end of `owner`, and is not copied. It may capture `this`.
  void Subscribe(Object& owner, Callback callback) {
    std::erase_if(entries_, [](const Entry& entry) { return !entry.live(); });
    entries_.push_back({std::move(callback), owner, true, ++lastId_});
  }
  void Unsubscribe(const Object& owner) {
    std::erase_if(entries_, [&](const Entry& entry) { return entry.owner.get() == &owner; });
  }
  void Clear() { entries_.clear(); }

  bool empty() const {
    for (const Entry& entry : entries_) {
      if (entry.live()) return false;
    }
    return true;
  }

  // Callbacks added meanwhile wait for the next call; removed ones are skipped.
  void operator()(Args... args) const {
    const uint64_t last = lastId_;
    for (const Entry* next = After(0); next && next->id <= last;) {
      const Entry entry = *next;
      if (entry.live()) entry.callback(args...);
      next = After(entry.id);
    }
  }

 private:
  struct Entry {
    Callback callback;
    Ref<Object> owner;
    bool subscribed;
    uint64_t id;

    bool live() const { return !subscribed || owner; }
  };

  const Entry* After(uint64_t id) const {
    for (const Entry& entry : entries_) {
      if (entry.id > id) return &entry;
    }
    return nullptr;
  }

  std::vector<Entry> entries_;
  uint64_t lastId_ = 0;
};

}  // namespace engine
