#pragma once

#include "game/modes/crowd/hub/game_manager.h"

namespace content {

void BuildClubDoor();

// The pieces of the scene, in the order in which they are built. Each adds itself to the hub.
namespace club_door {

void AddSounds(GameManager& hub);
void AddEffects(GameManager& hub);
void AddHud(GameManager& hub);
void AddPlayer(GameManager& hub);
void AddCage(GameManager& hub);
void AddClothes(GameManager& hub);
void AddQueue(GameManager& hub);
void AddRides(GameManager& hub);
void AddPolice(GameManager& hub);
void AddIntro(GameManager& hub);

}  // namespace club_door
}  // namespace content
