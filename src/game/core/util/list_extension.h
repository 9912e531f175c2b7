#pragma once

#include <vector>

#include "engine/scene/random.h"

namespace Kelvo_ThirdPerson {

struct ListExtension {
  // An empty list gives `T{}`, and draws no number.
  template <class T>
  static T GetRandom(const std::vector<T>& list) {
    return list.empty() ? T{} : engine::Random().Pick(list);
  }
};

}  // namespace Kelvo_ThirdPerson
