/*
 * Searches for a way over climb points by A*, where the neighbours of a point come from the ledges
 * within 2 units of it. FindPath opens points through Reach and reads the way back off their
 * parents in RetracePath. Costs and parents lie on the points, so two searches over the same
 * points must not overlap. Neighbour lists are kept in one shared Pathfinder and outlast a search.
 */
#include "game/parkour_ai/pathfinder.h"

#include <algorithm>
#include <unordered_set>

#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/scene/world.h"

namespace Kelvo_ParkourAI {
namespace {

using Point = Pathfinder::Point;

float SqrDistance(const Point& a, const Point& b) { return SqrLength(a->position() - b->position()); }

std::vector<Point> QueryNeighbours(const Point& from) {
  std::vector<Point> found;
  for (const Ref<Collider>& ledge : Physics::AllInSphere(from->position(), 2, LayersNamed({"Ledge"}))) {
    for (const Point& point : ledge->object().GetAllInChildren<Kelvo_ParkourSystem::ClimbPoint>()) {
      if (from->isValid(*point)) found.push_back(point);
    }
  }
  return found;
}

// Opens `point`, or improves the way to it. One that a climber holds costs twice its whole way.
void Reach(const Point& point, const Point& from, const Point& target, std::vector<Point>& open) {
  const float cost = from->gCost + SqrDistance(from, point);
  const bool isOpen = std::ranges::count(open, point) > 0;
  // A point that is not open may still carry a gCost from an earlier search, so costs are compared
  // only for open ones.
  if (isOpen && cost >= point->gCost) return;
  // From a gCost of 3, a point 2 units away costs 3 + 4 = 7, or 14 when it has an owner.
  point->gCost = point->hasOwner ? 2 * cost : cost;
  point->hCost = SqrDistance(point, target);
  point->parent = from;
  if (!isOpen) open.push_back(point);
}

}  // namespace

Pathfinder::Path Pathfinder::FindPath(Point startPoint, Point targetPoint, bool partialPath) {
  if (!startPoint || !targetPoint) return {};
  if (startPoint == targetPoint) return {startPoint};
  std::vector<Point> open{startPoint};
  std::unordered_set<uint64_t> closed;
  startPoint->gCost = 0;
  Point last = startPoint;
  while (!open.empty()) {
    last = *std::ranges::min_element(open, {}, [](const Point& point) { return point->fCost(); });
    if (last == targetPoint) return RetracePath(startPoint, last);
    std::erase(open, last);
    closed.insert(last.id());
    for (const Point& neighbour : GetNeighbours(last)) {
      if (!closed.contains(neighbour.id()) && neighbour->CheckSpaceForClimb())
        Reach(neighbour, last, targetPoint, open);
    }
  }
  // If no neighbour could be opened, last is still the start and even the partial path is empty.
  return partialPath ? RetracePath(startPoint, last) : Path();
}

Pathfinder::Path Pathfinder::RetracePath(Point startNode, Point endNode) {
  Path path;
  // Ends only if the latest search reached endNode from startNode, since each search overwrites
  // the parents.
  for (Point point = endNode; point != startNode; point = point->parent) path.push_back(point);
  std::ranges::reverse(path);
  return path;
}

Pathfinder::Point Pathfinder::nextPoint(Point startPoint, Point targetPoint, bool partialPath) {
  const Path path = FindPath(startPoint, targetPoint, partialPath);
  return path.empty() ? nullptr : path.front();
}

std::vector<Pathfinder::Point> Pathfinder::GetNeighbours(Point climbPoint) {
  Pathfinder& cache = Shared<Pathfinder>();
  if (const auto known = cache.neighbourList.find(climbPoint.id()); known != cache.neighbourList.end()) {
    std::erase(known->second, Point());
    return known->second;
  }
  cache.ForgetDeadPoints();
  cache.climbpointQueue.push_back(climbPoint);
  if (cache.climbpointQueue.size() > bufferSize) {
    cache.neighbourList.erase(cache.climbpointQueue.front().id());
    cache.climbpointQueue.pop_front();
  }
  return cache.neighbourList[climbPoint.id()] = QueryNeighbours(climbPoint);
}

void Pathfinder::ForgetDeadPoints() {
  for (const Point& point : climbpointQueue) {
    // The list goes before the queue entry does, because the dead point's id is the key to it.
    if (!point) neighbourList.erase(point.id());
  }
  std::erase(climbpointQueue, Point());
}

}  // namespace Kelvo_ParkourAI
