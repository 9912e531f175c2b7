#pragma once

#include "game/parkour/moves/climb_moves.h"
#include "game/parkour_ai/parkour_ai.h"

namespace Kelvo_ParkourAI {

// A runner's climbing moves and hang IK. The brain says which point to take next.
class ClimbAI : public Component, public ClimbMoves {
 public:
  // Leaves out a point that lies on `hitPoint` itself.
  static Ref<ClimbPoint> GetNearestPoint(const SceneObject& ledge, Vec3 hitPoint);
  // These two are false when the ledge has no point.
  bool DropToLedge(const SceneObject& currentLedge, Vec3 point);
  bool ClimbToLedge(const SceneObject& currentLedge, Vec3 point, bool combo = false);
  bool RayCastCheck(const ClimbPoint& prevPoint, const ClimbPoint& currPoint) const;  // True when blocked.

  void OnEnable() override;
  void OnDestroy() override { SetCurrentPoint(nullptr); }

  LayerMask LedgeLayer = 0;

 private:
  Component& owner() override { return *this; }
  ParkourMoves& parkour() override { return *parkourAI; }
  void OnMounted() override { SetCurrentPoint(nullptr); }
  LayerMask ledgeLayers() const override { return LedgeLayer; }

  Ref<ParkourAI> parkourAI;
};

}  // namespace Kelvo_ParkourAI
