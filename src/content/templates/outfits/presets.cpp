/*
 * Describes ten characters as plain tables and turns them into presets for the outfit system.
 * Women and Men hold the colours, body values, pieces and face paint of each Person. PresetOf
 * copies these into a new preset, loading each piece from the wardrobe by slot and name, and
 * SetEyes adds what an eye material holds. NamedPresets does this on its first use and keeps the
 * result with the world, so the wardrobe must be registered by then.
 */
#include "content/templates/outfits/presets.h"

#include "content/art/figure/face.h"
#include "content/art/figure/swatches.h"
#include "content/art/painter.h"
#include "content/templates/outfits/wardrobe.h"
#include "engine/render/material.h"
#include "engine/scene/random.h"
#include "engine/scene/world.h"

namespace content {
namespace {

using namespace swatches;
using enum OutfitType;

// A piece under the slot and name it has in the wardrobe's tables; the pair must match one there.
// The tints go in the order that the design has them.
struct Choice {
  OutfitType slot;
  const char* name;
  Tints tints{};
};

// Each primary in the mask stands for one colour: red for the first, green for the second, blue
// for the third. In Glitter the ovals are plum, the star lemon and the spot coal. Without paint
// the colours stay clear.
struct FacePaint {
  TexturePtr mask;
  std::array<Color, 3> colors{kClear, kClear, kClear};
};

// Hair is listed before a hat, which hides or flattens only what is there already.
struct Person {
  const char* name;
  // `hair` goes into the skin's colours only. Hair pieces bring their own tints, so the Punk can
  // have cherry here and lime spikes.
  Color skin, hair, eyes;
  BodyValues body;
  std::vector<Choice> pieces;
  FacePaint paint{};
};

// Black holds none of the three primaries, so the skin shows until something is painted.
Painter FaceMask() { return {"FacePaint", 128, 128, kBlack}; }

FacePaint Freckles() {
  Painter mask = FaceMask();
  // The fixed seed gives the same 26 freckles every time.
  RandomStream random(5);
  for (int i = 0; i < 26; ++i)
    mask.Disc({random.Range(0.3f, 0.7f), random.Range(0.36f, 0.46f)}, 0.009f, kRed);
  return {mask.Finish(), {kGinger.Shaded(0.8f), kClear, kClear}};
}

FacePaint Glitter() {
  Painter mask = FaceMask();
  for (const float x : {0.28f, 0.72f}) mask.Oval({x, 0.62f}, {0.14f, 0.1f}, kRed);
  mask.Star({0.5f, 0.8f}, 0.06f, 0.026f, 5, kGreen).Disc({0.66f, 0.29f}, 0.013f, kBlue);
  return {mask.Finish(), {kPlum.WithAlpha(0.8f), kLemon, kCoal}};
}

// Body values left out keep their defaults, and those given must come in the order BodyValues
// declares them. Whoever wears an Overall has no Top or Bottom, since the wardrobe makes them
// rivals.
std::vector<Person> Women() {
  return {
      {"Diva",
       kFair,
       kBlond,
       kCobalt,
       {.ChestSize = 80,
        .LashLength = 100,
        .EyeSocketRotation = 5,
        .EyeUp = 40,
        .NoseUp = 60,
        .MouthWide = 30},
       {{Overall, "Dress", {kCherry, kBrass, kBrass}},
        {HairBack, "LongHair", {kBlond}},
        {HairFront, "SweptFringe", {kBlond}},
        {Feet, "Boots", {kCherry, kCoal, kBrass}},
        {Hat, "Crown", {kBrass, kSky}},
        {Head, "Earrings", {kBrass}}},
       Glitter()},
      {"Disco",
       kDeep,
       kRaven,
       kChestnut,
       {.ChestSize = 60, .FaceShape = 40, .LashLength = 90, .NoseWidth = 50, .MouthWide = 60},
       {{Top, "TankTop", {kLemon, kOrange}},
        {Bottom, "Jeans", {kPlum, kPink, kBrass}},
        {HairBack, "Afro", {kRaven}},
        {Feet, "Platforms", {kSnow, kPink, kPink}},
        {Face, "StarGlasses", {kPink, kPlum}}}},
      {"Farmer",
       kFair,
       kGinger,
       kForest,
       {.ChestSize = 30,
        .FaceShape = 70,
        .LashLength = 50,
        .EyeSocketScale = {1.08f, 1.1f, 1},
        .NoseUp = 100},
       {{Overall, "Dungarees", {kDenim, kSky, kLemon, kBrass}},
        {HairBack, "Ponytail", {kGinger, kLemon}},
        {HairFront, "Bangs", {kGinger}},
        {Feet, "Boots", {kForest, kCoal, kLime}}},
       Freckles()},
      {"Granny",
       kTan,
       kSilver,
       kTeal,
       {.Gender = 15,
        .ChestSize = 100,
        .FaceShape = 100,
        .LashLength = 30,
        .EyeDown = 60,
        .NoseDown = 40,
        .MouthThin = 70},
       {{Top, "StripedShirt", {kPink, kSnow, kSnow}},
        {Bottom, "Skirt", {kTeal, kSnow}},
        {HairBack, "Bun", {kSilver, kPlum}},
        {Feet, "Sneakers", {kPlum, kSnow, kSnow}},
        {Face, "RoundGlasses", {kPlum, kSky}}}},
      {"Pixie",
       kBronze,
       kSky,
       kPlum,
       {.ChestSize = 20,
        .LashLength = 100,
        .EarTipLength = 100,
        .EyeSocketPosition = {0.002f, 0, 0},
        .EyeUp = 80},
       {{Top, "Hoodie", {kPlum, kPink, kSky, kSnow, kSnow}},
        {Bottom, "Skirt", {kCoal, kPink}},
        {HairBack, "Ponytail", {kSky, kPink}},
        {HairFront, "SweptFringe", {kSky}},
        {Feet, "Sneakers", {kPink, kSnow, kSnow}},
        {Hat, "PartyHat", {kLemon, kPink, kSnow}}},
       Glitter()},
  };
}

// Needs at least as many entries as Women, since NamedPresets pairs them by position. The double
// chin comes without tints because its material is skin.
std::vector<Person> Men() {
  return {
      {"Tycoon",
       kFair,
       kSilver,
       kDenim,
       {.Gender = 100,
        .FaceShape = 100,
        .BrowSize = 90,
        .EyeSocketScale = {0.9f, 0.85f, 1},
        .NoseWidth = 80,
        .MouthThin = 60},
       {{Top, "Blazer", {kNavy, kCobalt, kSnow, kCherry, kSnow}},
        {Bottom, "Jeans", {kNavy, kNavy, kCoal}},
        {Feet, "Sneakers", {kCoal, kSnow, kCoal}},
        {Hat, "TopHat", {kCoal, kCherry}},
        {LowerFace, "Moustache", {kSnow}},
        {Head, "DoubleChin"},
        {Face, "RoundGlasses", {kBrass, kCoal}}}},
      {"Skater",
       kBronze,
       kRaven,
       kChestnut,
       {.Gender = 80, .BrowSize = 30, .EyeDown = 30, .MouthWide = 80},
       {{Top, "Hoodie", {kOrange, kSnow, kTeal, kTeal, kSnow}},
        {Bottom, "Shorts", {kForest, kKhaki}},
        {HairBack, "Crop", {kRaven}},
        {HairFront, "Bangs", {kRaven}},
        {Feet, "Sneakers", {kCherry, kSnow, kSnow}},
        {Hat, "Cap", {kTeal, kSnow, kLemon}}}},
      {"Rocker",
       kTan,
       kRaven,
       kForest,
       {.Gender = 100, .BrowSize = 60, .EyeSquare = 70, .NoseBridgeAngle = 70, .MouthWide = 40},
       {{Top, "Blazer", {kSnow, kBrass, kCoal, kCherry, kBrass}},
        {Bottom, "Joggers", {kSnow, kBrass, kBrass}},
        {HairBack, "Crop", {kRaven}},
        {HairFront, "Quiff", {kRaven}},
        {Feet, "Sneakers", {kCobalt, kSnow, kSnow}},
        {Face, "Sunglasses", {kBrass, kCoal}}}},
      {"Cowboy",
       kDeep,
       kRaven,
       kChestnut,
       {.Gender = 100,
        .ChestSize = 40,
        .FaceShape = 40,
        .BrowSize = 50,
        .EyeSquare = 40,
        .NoseWidth = 70,
        .NoseDown = 30},
       {{Top, "StripedShirt", {kCherry, kKhaki, kKhaki}},
        {Bottom, "Jeans", {kDenim, kSky, kLeather}},
        {Feet, "Boots", {kLeather, kCoal, kKhaki}},
        {Hat, "CowboyHat", {kKhaki, kLeather}},
        {LowerFace, "Beard", {kRaven}}}},
      {"Punk",
       kFair,
       kCherry,
       kTeal,
       {.Gender = 85,
        .BrowSize = 70,
        .EyeSocketRotation = 8,
        .NoseDown = 70,
        .NoseBridgeAngle = 100,
        .MouthThin = 40},
       {{Top, "TShirt", {kCoal, kLime, kLime, kLime}},
        {Bottom, "Joggers", {kCobalt, kCoal, kSnow}},
        {HairFront, "Spikes", {kLime}},
        {Feet, "Boots", {kCoal, kSilver, kSilver}},
        {Gloves, "Wristbands", {kCoal, kSilver}},
        {Face, "EyePatch", {kCoal, kCherry}}}},
  };
}

// Copies the eye material's settings, so that they need not be repeated for each person. The
// colours are appended, so a preset may go through here only once.
void SetEyes(Vorn_CharacterObject& preset, const Material& eyes) {
  for (const char* property : kEyeColors) preset.EyeColor.push_back(eyes.GetColor(property));
  preset.pupilSize = eyes.GetFloat(kPupilSize);
  // Gender must be set by now. At its full weight the iris is 0.04 smaller than the material's, at
  // half of it 0.02.
  preset.irisSize = eyes.GetFloat(kIrisSize) - 0.04f * preset.Gender / kFullShapeWeight;
  preset.outerIrisColorSharpness = eyes.GetFloat(kOuterIrisSharpness);
  preset.innerIrisColorShapness = eyes.GetFloat(kInnerIrisSharpness);
  preset.innerIrisColorOffset = eyes.GetVector(kInnerIrisOffset);
}

NamedPreset PresetOf(const Person& person, bool wearsBra) {
  const auto preset = std::make_shared<Vorn_CharacterObject>();
  // Only the BodyValues part is overwritten. It comes before SetEyes, which reads Gender.
  static_cast<BodyValues&>(*preset) = person.body;
  for (const Choice& choice : person.pieces)
    preset->outfits.push_back({choice.slot, Piece(choice.slot, choice.name)->object(), choice.tints});
  // Ten colours in the order of kSkinColors: seven here and the three of the face paint after
  // them. `wearsBra` becomes an alpha of 1 or 0, so that layer is either solid or gone.
  preset->SkinColor = {person.skin,
                       LipColor(person.skin),
                       person.hair.Shaded(0.7f),
                       kLashColor,
                       person.hair.Shaded(0.85f).WithAlpha(0.75f),
                       kCoal,
                       kCoal.WithAlpha(wearsBra)};
  preset->SkinColor.insert(preset->SkinColor.end(), person.paint.colors.begin(), person.paint.colors.end());
  preset->skinAccessory = person.paint.mask;
  SetEyes(*preset, *EyeMaterial(person.eyes));
  return {person.name, preset};
}

}  // namespace

const std::vector<NamedPreset>& NamedPresets() {
  auto& presets = Shared<std::vector<NamedPreset>>();
  // Pieces are loaded and masks painted only for the first caller.
  if (!presets.empty()) return presets;
  const std::vector<Person> women = Women(), men = Men();
  // One pair at a time: Diva, Tycoon, Disco, Skater and so on. With fewer men than women `at`
  // throws; surplus men are left out.
  for (size_t i = 0; i < women.size(); ++i)
    presets.insert(presets.end(), {PresetOf(women[i], true), PresetOf(men.at(i), false)});
  return presets;
}

// The same presets without their names, in the same order, in a new list for the caller.
std::vector<PresetPtr> Presets() {
  std::vector<PresetPtr> presets;
  for (const NamedPreset& named : NamedPresets()) presets.push_back(named.preset);
  return presets;
}

}  // namespace content
