#pragma once

#include <string_view>

namespace engine {

struct StateInfo {
  std::string_view name;
  float length = 0;          // Seconds at the present blend, whatever the animator's speed.
  float normalizedTime = 0;  // Runs on past 1.
};

}  // namespace engine
