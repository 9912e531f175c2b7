/*
 * Picks climb points on a ledge, starts the moves to them and tests whether the way between two
 * points is blocked. OnEnable must run before RayCastCheck, which uses the ParkourAI and the ledge
 * layers stored there.
 */
#include "game/parkour_ai/climb_ai.h"

namespace Kelvo_ParkourAI {

void ClimbAI::OnEnable() {
  parkourAI = Get<ParkourAI>();
  animator = Get<IParkourAICharacter>()->Animator();
  LedgeLayer = LayersNamed({"Ledge"});
}

Ref<ClimbPoint> ClimbAI::GetNearestPoint(const SceneObject& ledge, Vec3 hitPoint) {
  Ref<ClimbPoint> nearest;
  // Points at 0.01, 0.4 and 0.9 give the one at 0.4. A point 100 or more away is passed over, so
  // the result can be null.
  float best = 100;
  for (const Ref<ClimbPoint>& point : ledge.GetAllInChildren<ClimbPoint>()) {
    const float distance = Distance(point->position(), hitPoint);
    if (distance < 0.03f || distance >= best) continue;
    best = distance;
    nearest = point;
  }
  return nearest;
}

bool ClimbAI::DropToLedge(const SceneObject& currentLedge, Vec3 point) {
  return DropToPoint(GetNearestPoint(currentLedge, point));
}

bool ClimbAI::ClimbToLedge(const SceneObject& currentLedge, Vec3 point, bool combo) {
  return ClimbToPoint(GetNearestPoint(currentLedge, point), combo);
}

bool ClimbAI::RayCastCheck(const ClimbPoint& prevPoint, const ClimbPoint& currPoint) const {
  const Passage passage = PassageBetween(prevPoint, currPoint);
  // Both halves of the passage are cast twice, as given and 0.5 lower.
  for (const Vec3 lowered : {kZero, kDown * 0.5f}) {
    for (const Vec3 end : {passage.from, passage.to}) {
      if (Physics::Linecast(end + lowered, passage.bend + lowered, parkourAI->ObstacleLayer | LedgeLayer))
        return true;
    }
  }
  return false;
}

}  // namespace Kelvo_ParkourAI
