#pragma once

#include <vector>

#include "engine/physics/internal/solid_index.h"

namespace engine {

// Two colliders in contact. The point and the normal belong to the second. Not "Touch", which is a finger's:
// two classes of one name in one namespace are one class to the linker.
struct ContactPair {
  static ContactPair Between(const Solid& a, const Solid& b, const btVector3& point, const btVector3& normal);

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
  void Update(const SolidIndex& index, const std::vector<Solid*>& movers, std::vector<ContactPair> bumps);

 private:
  std::vector<ContactPair> touches_;  // By key.
};

}  // namespace engine
