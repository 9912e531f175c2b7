#pragma once

#include "engine/scene/world.h"
#include "game/component.h"
#include "game/outfits/outfit_type.h"

namespace Pellam::ModularCharacters {

// A component that a loading preset asks for a face piece to wear in place of its own.
class FacePieceProvider {
 public:
  virtual ~FacePieceProvider() = default;
  virtual Ref<SceneObject> GetFaceOutfit(OutfitType type) const = 0;  // A template, or nothing.

  static Ref<FacePieceProvider>& Installed() { return Shared<Ref<FacePieceProvider>>(); }
};

}  // namespace Pellam::ModularCharacters
