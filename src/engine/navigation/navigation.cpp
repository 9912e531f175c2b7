/*
 * Answers path and point queries by picking the nearest mesh among the shared Surfaces and asking
 * it for the route, and keeps the shared table of area names and costs.
 */
#include "engine/navigation/navigation.h"

#include <array>
#include <string>

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/world.h"

namespace engine::Navigation {
namespace {

constexpr float kFarthestStart = 5;

struct Areas {
  struct Area {
    std::string name;
    float cost = 1;
  };

  std::array<Area, kAreaCount> all{Area{"Walkable"}, Area{"Jump"}};
};

}  // namespace

void NameArea(int area, std::string_view name, float cost) {
  // An area outside 0 to 15 throws, and a cost of 0.5 is stored as 1.
  Shared<Areas>().all.at(area) = {std::string(name), std::max(1.0f, cost)};
}

int AreaNamed(std::string_view name) {
  // Areas without a name hold an empty one, which an empty `name` would match.
  for (int area = 0; area < kAreaCount && !name.empty(); ++area) {
    if (Shared<Areas>().all[area].name == name) return area;
  }
  return -1;
}

float AreaCost(int area) { return Shared<Areas>().all.at(area).cost; }

std::optional<Vec3> Sample(Vec3 point, float distance, AreaMask areas) {
  const MeshPoint found = Shared<Surfaces>().Nearest(point, distance, areas).second;
  return found ? std::optional(found.position) : std::nullopt;
}

NavPath FindPath(Vec3 from, Vec3 to, AreaMask areas) {
  const auto [mesh, start] = Shared<Surfaces>().Nearest(from, kFarthestStart, areas);
  // `mesh` is used only when a start was found within kFarthestStart.
  const Route route = start ? mesh->FindRoute(start, to, areas) : Route{};
  if (route.polygons.empty()) return {};
  return {route.complete ? NavPath::Status::Complete : NavPath::Status::Partial,
          mesh->Corners(start.position, route.end, route.polygons)};
}

}  // namespace engine::Navigation
