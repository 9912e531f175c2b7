#pragma once

#include "engine/math/bounds.h"
#include "game/component.h"

// The eastern half of the yard: five lanes that each start at z = 0 and run along +z.
namespace content {

constexpr Vec3 kVaultLane{31, 0, 0};
constexpr Vec3 kRoofLane{41, 0, 0};
constexpr Vec3 kWallRunLane{51, 0, 0};
constexpr Vec3 kTowerLane{61, 0, 0};  // At the left end of the tower's face.
constexpr Vec3 kSwingLane{80, 0, 0};

constexpr Bounds kLanes{{56, 8, 35}, {29, 10, 37}};

void AddParkourStations(SceneObject& yard);

}  // namespace content
