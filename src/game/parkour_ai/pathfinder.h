#pragma once

#include <deque>
#include <unordered_map>

#include "game/parkour/data/climb_point.h"

namespace Kelvo_ParkourAI {

// A* over climb points, by squared distances. Its scratch values lie on the points themselves.
class Pathfinder {
 public:
  using Point = Ref<Kelvo_ParkourSystem::ClimbPoint>;
  using Path = std::vector<Point>;  // Without its start, unless that is the target too. Empty for no path.

  static constexpr size_t bufferSize = 30;  // Points whose neighbours are remembered.

  // A partial path leads to the point that the search looked at last.
  static Path FindPath(Point startPoint, Point targetPoint, bool partialPath = false);
  static Path RetracePath(Point startNode, Point endNode);
  static std::vector<Point> GetNeighbours(Point climbPoint);
  static Point nextPoint(Point startPoint, Point targetPoint, bool partialPath = false);
  static void StartPathfinding() {}

 private:
  void ForgetDeadPoints();

  std::unordered_map<uint64_t, std::vector<Point>> neighbourList;
  std::deque<Point> climbpointQueue;  // Oldest first.
};

}  // namespace Kelvo_ParkourAI
