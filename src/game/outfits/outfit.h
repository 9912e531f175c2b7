#pragma once

#include "game/component.h"
#include "game/outfits/outfit_type.h"

namespace Pellam::ModularCharacters {

class OutfitSystem;

// The look that a piece takes while another slot is filled.
struct VisualSets {
  OutfitType type;
  Ref<SceneObject> alternateVisual;
};

// A slot that a piece hides or destroys while it is worn.
struct IncompatibleSets {
  void AddHidden(Ref<SceneObject> outfit) { HiddenObjects.push_back(outfit); }
  void ReleaseHidden();

  OutfitType type;
  bool destroyIncompatible = false;
  std::vector<Ref<SceneObject>> HiddenObjects{};
};

// The root of a wearable piece. It attaches itself to the character above it when it is enabled.
class Outfit : public Component {
 public:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void OnDestroy() override;

  void CheckIncompatable();
  void ReleaseIncompatable();
  void CheckAltVisuals(Ref<Outfit> outfit);

  bool Initalized = false;  // Its bones are the body's.
  Ref<OutfitSystem> system;
  bool removeOutfit = false;  // An eraser: it empties its slot and goes.
  OutfitType Type{};
  std::string AttachPoint;  // The bone that it hangs on; empty for a skinned piece.
  Ref<SceneObject> PrimaryVisual;
  std::vector<VisualSets> AlternateVisual;
  std::vector<ModularCharacters::IncompatibleSets> IncompatibleSets;
  bool removeCurrentOutfit = true;  // False for a preview, which only queues the slot's piece.

 private:
  bool AnotherPieceHides(Ref<SceneObject> hidden) const;
};

}  // namespace Pellam::ModularCharacters
