#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace engine {

// A component of a kind that drawing goes through every frame.
template <class T>
class Listed : public Component {
 public:
  // The active and enabled ones, in the order in which they became so.
  static const std::vector<T*>& All() { return Shared<List>().items; }

  void OnEnable() override { Shared<List>().items.push_back(static_cast<T*>(this)); }
  void OnDisable() override {
    std::vector<T*>& items = Shared<List>().items;
    const auto found = std::find(items.begin(), items.end(), static_cast<T*>(this));
    if (found != items.end()) items.erase(found);
  }

 private:
  struct List {
    std::vector<T*> items;
  };
};

}  // namespace engine
