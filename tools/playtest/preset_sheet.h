#pragma once

#include "content/templates/outfits/presets.h"

namespace playtest {

// One preset standing, in mid-stride and close up, before a flat camera.
class PresetSheet {
 public:
  static constexpr Vec2 kSize{7.6f, 2.4f};  // Metres.

  PresetSheet();
  void Show(const content::NamedPreset& preset);  // Runs the world until all have loaded it.

 private:
  std::vector<Ref<content::OutfitSystem>> models_;
};

}  // namespace playtest
