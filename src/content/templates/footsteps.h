#pragma once

#include "engine/render/asset.h"
#include "game/core/feet/foot_step_effects.h"

namespace content {

// Floors sound like stone, unless their material or terrain texture bears one of these names.
constexpr const char* kGrassSurface = "Grass";
constexpr const char* kSandSurface = "Sand";
constexpr const char* kWoodSurface = "Wood";

// In place of PaintedMaterial, for a floor that sounds like `surface`.
MaterialPtr SurfaceMaterial(const std::string& surface);

// Gives every skeleton below `character` feet that sound.
Kelvo_ThirdPerson::FootStepEffects& AddFootsteps(SceneObject& character);

}  // namespace content
