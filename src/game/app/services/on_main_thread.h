#pragma once

#include <utility>

#include "engine/scene/world.h"
#include "game/component.h"

// Wraps `callback` so that it may be called on any thread. It then runs at the start of the next frame, in
// order of arrival, unless `owner` is gone by then.
template <class Callback>
auto OnMainThread(Object& owner, Callback callback) {
  return [queue = World::Current().mainThread(), alive = Ref<Object>(owner), callback](auto... arguments) {
    queue.Post([alive, callback, arguments...] {
      if (alive) callback(arguments...);
    });
  };
}
