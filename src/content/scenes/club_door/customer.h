#pragma once

#include "game/modes/crowd/customers/ai_character.h"

namespace content::club_door {

// A guest, undressed until it is given a preset. Its head turns to `watched`.
Orlesk::AiCharacter& CustomerTemplate(SceneObject& watched);

}  // namespace content::club_door
