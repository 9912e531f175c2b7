#pragma once

#include "game/outfits/outfit_system.h"

namespace content {

using namespace Pellam::ModularCharacters;

// Gives `root` a child "Body", with the skeleton and the bare body, and the system that dresses it.
// An animator on `root` drives it. Sculpting takes some milliseconds, so make one template and copy it.
OutfitSystem& MakeModular(SceneObject& root);

// Named as the outfit rules expect, in plain colours until a preset is loaded.
MaterialPtr SkinMaterial();

}  // namespace content
