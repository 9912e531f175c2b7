#pragma once

#include "engine/navigation/nav_mesh_link.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/collider.h"
#include "game/component.h"

namespace Kelvo_ParkourAI {

// A manual link. In the area "Climbable" it may name its ledges; otherwise they are looked for above its
// ends.
class CustomNavmeshLink : public NavMeshLink {
 public:
  Ref<Collider> startLedge, endLedge;
  bool manualLedge = false;
  bool validPoint = false;
};

class CustomNavMeshSurface : public NavMeshSurface {
 public:
  bool bakeParkourLinks = true;
  float parkourHeight = 3;
};

// Its object's children are the way points, in order.
class WayPointsNetwork : public Component {
 public:
  bool drawPathCount = true;
};

// Markers for tools.
class AIRootmotionController : public Component {};
class NavMeshLinkGenerator : public Component {};

}  // namespace Kelvo_ParkourAI
