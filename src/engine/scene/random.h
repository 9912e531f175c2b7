#pragma once

#include <cstdint>
#include <iterator>

#include "engine/math/vector.h"

namespace engine {

// A small generator that gives the same numbers on every platform. Art and effects keep their own,
// so that they never disturb the game's.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 1) : state_(seed) {}

  uint64_t Next();
  float Value();                       // [0, 1)
  float Range(float low, float high);  // [low, high)
  int Range(int low, int high);        // [low, high); `low` when that is empty.
  bool Chance(float probability) { return Value() < probability; }
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();
  Vec3 OnUnitSphere();

  // `items` must not be empty.
  template <class Items>
  auto& Pick(Items& items) {
    return items[Range(0, static_cast<int>(std::size(items)))];
  }

 private:
  uint64_t state_;
};

// The current world's one seeded generator, for all game randomness.
RandomStream& Random();

}  // namespace engine
