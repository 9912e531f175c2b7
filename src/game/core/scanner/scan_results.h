#pragma once

#include "engine/physics/queries.h"
#include "game/component.h"

namespace Kelvo_ThirdPerson {

struct ObstacleHitData {
  bool forwardHitFound = false;
  bool heightHitFound = false;
  bool ledgeHitFound = false;
  Hit forwardHit;                // The face in front.
  Hit heightHit;                 // Its walkable top.
  Hit ledgeHit;                  // The last point of the top before its far edge.
  bool hasSpaceToVault = false;  // A surface goes on half a metre beyond the top point.
  bool hasSpace = false;         // There is room for the body above the top point.
};

struct LedgeData {
  float height = 0;
  float angle = 0;
  float distance = 0;
  Hit surfaceHit;
  bool surfaceHitFound = false;
};

struct ClimbLedgeData {
  Hit ledgeHit;
};

// Where a jump would end. The positions and hasSpaceToLand mean something only with jumpPointFound.
struct JumpData {
  Vec3 rootPosition;
  Vec3 footPosition;
  bool hasSpaceToLand = false;
  bool hasLedge = false;  // The arc leaves its surface over a real drop.
  bool jumpPointFound = false;
  bool isClimbable = false;  // A ledge lies within reach of the arc, at climbHitData.
  Hit climbHitData;
  Vec3 pointBeforeledge;  // The last ground under the arc that is still the starting surface.
};

}  // namespace Kelvo_ThirdPerson
