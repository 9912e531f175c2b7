#pragma once

#include "game/outfits/outfit_system.h"

namespace Pellam::ModularCharacters {

// Raises the character that wears the piece. Nothing lowers it again.
class OutfitHeightChange : public Component {
 public:
  void OnStart() override {
    const Ref<OutfitSystem> system = object().GetInParent<OutfitSystem>();
    if (!system) return;
    system->object().SetLocalPosition(system->object().localPosition() + kUp * HeightOffset);
    system->raisedBy += HeightOffset;
  }

  float HeightOffset = 0;
};

}  // namespace Pellam::ModularCharacters
