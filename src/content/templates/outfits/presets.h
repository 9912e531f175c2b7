#pragma once

#include "content/templates/outfits/modular_character.h"

namespace content {

struct NamedPreset {
  std::string name;
  PresetPtr preset;
};

// The club's regulars, women and men in turn. They are made once, and last as long as the world.
const std::vector<NamedPreset>& NamedPresets();
std::vector<PresetPtr> Presets();

}  // namespace content
