#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {

// The state behind the functions of Scenes.
struct SceneList {
  struct Entry {
    std::string name;
    std::function<void()> build;
  };

  void LoadRequested();

  std::map<int, Entry> byIndex;
  std::optional<int> requested;
  int current = -1;
};

}  // namespace engine
