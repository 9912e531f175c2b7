#pragma once

#include <vector>

#include "engine/scene/layers.h"
#include "game/parkour/data/core_names.h"

namespace Kelvo_ParkourSystem {

class ClimbPoint;

enum class ConnectionType { Move, Jump, None };

// An edge of an authored graph of climb points.
struct Neighbour {
  Ref<ClimbPoint> point;
  Vec2 direction;  // In the plane of the hang.
  ConnectionType connectionType = ConnectionType::Move;
  bool isBothWay = true;
};

// A place to hang from, on a child of its ledge. It lies on the edge, and its forward points out of the wall.
class ClimbPoint : public Component {
 public:
  void OnCreate() override { SetEnabled(false); }

  float fCost() const { return gCost + hCost; }
  bool CheckSpaceForClimb() const;
  bool isValid(const ClimbPoint& newPoint) const;  // Whether a climber here may move there.
  bool IsSwingable() const;
  // The box that a hanging body fills, from `drop` metres below the grip, overlaps nothing.
  bool HasRoomBelow(float drop, float halfHeight, LayerMask layers) const;

  const std::vector<Neighbour>& Neighbours() const { return neighbours_; }
  const Neighbour* GetNeighbour(Vec2 direction) const;
  void CreateConnection(Ref<ClimbPoint> point, Vec2 direction, ConnectionType connectionType,
                        bool isBothWay = true);

  // Scratch values of the runners' path search.
  Ref<ClimbPoint> parent;
  float gCost = kInfinity;
  float hCost = 0;

  bool useManualOptions = false;  // The next two apply.
  bool mountPoint = false;        // The climber may climb up from here.
  float handSpacing = 0;

  bool hasOwner = false;

 private:
  std::vector<Neighbour> neighbours_;
};

// A tally for tools that place points. Reach it through Shared.
struct ClimbingPointUtils {
  std::vector<Ref<ClimbPoint>> pointsOnASingleLedge;
  int pointCount = 0;
  int totalPointCount = 0;
};

}  // namespace Kelvo_ParkourSystem
