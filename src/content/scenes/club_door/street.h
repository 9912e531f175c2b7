#pragma once

#include "game/component.h"

namespace content {

// The night, the ground, the buildings and the walls that keep play in: everything that never moves.
void BuildClubStreet();

namespace club_door {

constexpr float kFacade = 8;  // The z of the fronts on the club's side of the street.
constexpr float kClubWest = -11, kClubEast = 12;

void AddClubFront(SceneObject& street);

}  // namespace club_door
}  // namespace content
