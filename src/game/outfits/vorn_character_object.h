#pragma once

#include <array>
#include <map>

#include "engine/math/color.h"
#include "engine/render/asset.h"
#include "game/component.h"
#include "game/outfits/body_values.h"
#include "game/outfits/outfit_type.h"

namespace Pellam::ModularCharacters {

class OutfitSystem;

// A preset: one complete look, shared by every character that loads it.
class Vorn_CharacterObject : public BodyValues {
 public:
  struct OufitParam {
    OutfitType type;
    Ref<SceneObject> outfit;  // A template. Without one the load empties the slot.
    std::array<Color, 5> colors{kClear, kClear, kClear, kClear, kClear};

    bool operator==(const OufitParam&) const = default;
  };

  // Dresses the character at `parent` in stages, and stops when that is gone. The preset must outlive it.
  Routine LoadCharacter(Ref<SceneObject> parent);
  // Changes nothing when a worn piece has no loadable template.
  void SaveCharacter(const OutfitSystem& outfitSystem);

  std::vector<Ref<SceneObject>> GetOutfitsList() const;
  std::map<OutfitType, Ref<SceneObject>> GetOutfitsDictionary() const;

  bool operator==(const Vorn_CharacterObject&) const = default;

  std::vector<OufitParam> outfits;
  std::vector<Color> SkinColor;  // In the order of kSkinColors.
  std::vector<Color> EyeColor;   // In the order of kEyeColors.
  TexturePtr skinAccessory;
  float pupilSize = 0, irisSize = 0, outerIrisColorSharpness = 0, innerIrisColorShapness = 0;
  Vec2 innerIrisColorOffset{};

 private:
  void LoadBodyValues(OutfitSystem& system) const;
  void LoadSkin(OutfitSystem& system) const;
  void LoadEyeColors(OutfitSystem& system) const;
  void LoadIrises(OutfitSystem& system) const;
  void SaveSkin(const Material& skin);
  void SaveEyes(const Material& eyes);
};

using PresetPtr = std::shared_ptr<Vorn_CharacterObject>;

}  // namespace Pellam::ModularCharacters
