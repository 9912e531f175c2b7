#pragma once

#include <optional>

#include "engine/physics/internal/geometry.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/layers.h"

namespace engine {

class Actor;

// What physics keeps of an enabled collider.
struct Solid {
  Ref<Collider> collider;
  uint64_t serial = 0;  // Rises in the order of enabling. Everything that needs an order uses it.

  std::optional<Geometry> geometry;
  Vec3 scale;  // The one that the geometry was built for.
  int layer = 0;
  bool isTrigger = false;
  float sweepGap = -1;
  Ref<RigidBody> body;
  Ref<RigidBody> topBody;

  btDbvtNode* leaf = nullptr;
  Actor* actor = nullptr;  // Triggers have none.
  bool moved = false;      // Queued to be placed again.
  bool changed = true;     // And to be built again.
  // When the poses written since its body last took one came about, in game time. Only a write after
  // the pose was read is heard of, so the last one may have come later.
  std::optional<double> moveStartedAt;
  double movedAt = 0;

  bool isController() const { return sweepGap >= 0; }
  bool isMover() const { return body || isController(); }
  bool IsKinOf(const Solid& other) const { return topBody && topBody == other.topBody; }
};

}  // namespace engine
