#pragma once

#include <vector>

#include "engine/physics/internal/solid_index.h"

namespace engine {

// Two colliders in contact. The point and the normal belong to the second.
struct Touch {
  static Touch Between(const Solid& a, const Solid& b, const btVector3& point, const btVector3& normal);

  std::pair<uint64_t, uint64_t> key;  // The two serials, rising.
  Ref<Collider> first, second;
  bool isTrigger = false;
  Vec3 point;
  Vec3 normal;
};

// Works out what touches after a step, and tells the listeners what has changed.
class Contacts {
 public:
  // `bumps` are the step's collisions, some of which have already bounced apart.
  void Update(const SolidIndex& index, const std::vector<Solid*>& movers, std::vector<Touch> bumps);

 private:
  std::vector<Touch> touches_;  // By key.
};

}  // namespace engine
