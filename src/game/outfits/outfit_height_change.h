#pragma once

#include "game/outfits/outfit_system.h"

namespace Pellam::ModularCharacters {

// Raises the character that wears the piece, for as long as the piece is worn.
class OutfitHeightChange : public Component {
 public:
  void OnStart() override {
    wearer_ = object().GetInParent<OutfitSystem>();
    Raise(HeightOffset);
  }
  // A wearer left raised by soles it no longer wears would stand above the floor.
  void OnDestroy() override { Raise(-HeightOffset); }

  float HeightOffset = 0;

 private:
  void Raise(float metres) const {
    if (!wearer_) return;
    wearer_->object().SetLocalPosition(wearer_->object().localPosition() + kUp * metres);
    wearer_->raisedBy += metres;
  }

  Ref<OutfitSystem> wearer_;  // Set once the piece has raised it.
};

}  // namespace Pellam::ModularCharacters
