#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

using AreaMask = uint16_t;

constexpr int kAreaCount = 16;
constexpr int kWalkableArea = 0;  // "Walkable": baked ground, unless its surface gives another area.
constexpr int kJumpArea = 1;      // "Jump"
constexpr AreaMask kAllAreas = 0xffff;

struct NavPath {
  enum class Status { Complete, Partial, Invalid };  // A partial path ends as near as it can get.

  Status status = Status::Invalid;
  std::vector<Vec3> corners;  // From the start. A link shows as its two ends.
};

namespace Navigation {

// `cost` multiplies the length of a way through the area; it is at least 1.
void NameArea(int area, std::string_view name, float cost = 1);
int AreaNamed(std::string_view name);  // -1 when there is none.
float AreaCost(int area);

// The nearest point of any surface's mesh, when one lies within `distance`.
std::optional<Vec3> Sample(Vec3 point, float distance, AreaMask areas = kAllAreas);
NavPath FindPath(Vec3 from, Vec3 to, AreaMask areas = kAllAreas);

}  // namespace Navigation
}  // namespace engine
