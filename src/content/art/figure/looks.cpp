/*
 * Dresses the figures: the functions here put together a physique, colours for skin, hair and
 * eyes, and a list of garments with their tints, and return the result by value. Boy, Girl and
 * InUniform hold what a group of looks has in common, and the public functions supply the rest.
 * Tints go by position, so their order has to match the garment's slots. Hair is a garment with
 * its own tint, so a person's hair colour appears both in the look and in the list.
 */
#include "content/art/figure/looks.h"

#include "content/art/figure/garments.h"
#include "content/art/figure/swatches.h"

namespace content {
namespace {

using namespace garments;
using namespace swatches;

// Fields left out stay at 0, so this one has no chest and no lashes.
constexpr Physique kYoungMan{.male = 0.9f, .brows = 0.2f, .mouthWide = 0.2f};
constexpr Physique kYoungWoman{.chest = 0.3f, .lashes = 1, .eyeUp = 0.3f, .noseUp = 0.3f};
constexpr Physique kBurlyMan{
    .male = 1, .roundFace = 0.8f, .brows = 0.8f, .eyeSquare = 0.6f, .noseWidth = 0.6f, .mouthThin = 0.6f};

// Body, skin, eyes and hair are fixed here, so the boy stays the same person whatever he wears.
Look Boy(Tints hoodie, Tints joggers, Tints sneakers) {
  return {kYoungMan,
          kTan,
          kChestnut,
          kDenim,
          {{&kHoodie, hoodie},
           {&kJoggers, joggers},
           {&kSneakers, sneakers},
           {&kCrop, {kChestnut}},
           {&kSpikes, {kChestnut}}}};
}

// `shirt` needs at least four tints, because the wristbands take its second and fourth, and the
// ponytail its first. With {kTeal, kSnow, kSnow, kLemon} the wristbands get snow and lemon, and
// the ponytail ginger and teal.
Look Girl(Tints shirt, Tints joggers, Tints sneakers) {
  return {kYoungWoman,
          kFair,
          kGinger,
          kForest,
          {{&kTShirt, shirt},
           {&kJoggers, joggers},
           {&kSneakers, sneakers},
           {&kWristbands, {shirt[1], shirt[3]}},
           {&kPonytail, {kGinger, shirt[0]}},
           {&kSweptFringe, {kGinger}}}};
}

// Works on its own copy of `look` and adds the uniform after what is already worn, so callers pass
// just the person and the hair.
Look InUniform(Look look) {
  look.worn.insert(look.worn.end(), {{&kUniform, {kCobalt, kNavy, kCoal, kBrass, kSnow}},
                                     {&kJeans, {kNavy, kNavy, kCoal}},
                                     {&kBoots, {kCoal, kRaven, kCoal}},
                                     {&kPoliceCap, {kNavy, kSnow, kCoal, kBrass}}});
  return look;
}

}  // namespace

// The first costume without its prop, so a new order in BoyCostumes changes this look too. That
// list must not become empty.
Look BoyLook() { return BoyCostumes()[0].look; }
Look GirlLook() { return GirlCostumes()[0].look; }

Look RobotLook() {
  return {{.male = 1},
          kSilver,
          kSky,
          kTeal,
          {{&kRobotChest, {kSnow, kCoal, kOrange, kSky}},
           {&kRobotHead, {kSnow, kCoal, Rgb(0x7CF5FF)}},
           {&kShorts, {kCoal, kOrange}},
           {&kBoots, {kSnow, kOrange, kSky}},
           {&kGloves, {kOrange, kSnow, kCoal}},
           {&kAntenna, {kCoal, kOrange}}}};
}

std::vector<Costume> BoyCostumes() {
  return {{Boy({kCherry, kSnow, kSnow, kLemon, kSnow}, {kNavy, kCoal, kSnow}, {kLemon, kSnow, kCoal}),
           {&kHeadphones, {kCoal, kLemon}}},
          {Boy({kForest, kKhaki, kLeather, kBrass, kKhaki}, {kLeather, kKhaki, kBrass},
               {kCoal, kKhaki, kLeather}),
           {&kVikingHelmet, {kSilver, kBrass, kSnow}}},
          {Boy({kPlum, kBrass, kSnow, kBrass, kBrass}, {kSnow, kBrass, kPlum}, {kBrass, kSnow, kPlum}),
           {&kCrown, {kBrass, kCherry}}}};
}

std::vector<Costume> GirlCostumes() {
  return {{Girl({kTeal, kSnow, kSnow, kLemon}, {kCoal, kTeal, kPink}, {kPink, kSnow, kSnow}),
           {&kHeadband, {kLemon}}},
          {Girl({kPink, kCoal, kCoal, kSnow}, {kPlum, kPink, kSnow}, {kSnow, kPink, kCoal}),
           {&kCatEars, {kCoal, kPink}}},
          {Girl({kLemon, kLeather, kCherry, kCherry}, {kDenim, kLeather, kKhaki}, {kLeather, kKhaki, kBrass}),
           {&kCowboyHat, {kLeather, kCherry}}}};
}

// Index 5 gives 5 % 4 = 1, the same person as index 1. A negative index leaves a remainder of 0 or
// below, so it gets case 0 or the default.
Look RunnerLook(int index) {
  switch (index % 4) {
    case 0:
      return {kYoungMan,
              kDeep,
              kRaven,
              kChestnut,
              {{&kTShirt, {kLime, kSnow, kCoal, kCoal}},
               {&kShorts, {kCoal, kLime}},
               {&kSneakers, {kOrange, kSnow, kSnow}},
               {&kAfro, {kRaven}}}};
    case 1:
      return {kYoungWoman,
              kBronze,
              kRaven,
              kChestnut,
              {{&kHoodie, {kPlum, kPink, kPink, kSnow, kSnow}},
               {&kJoggers, {kSnow, kPlum, kPlum}},
               {&kSneakers, {kPink, kSnow, kSnow}},
               {&kBun, {kRaven, kPink}},
               {&kBangs, {kRaven}}}};
    case 2:
      return {kBurlyMan,
              kFair,
              kBlond,
              kCobalt,
              {{&kStripedShirt, {kCobalt, kSnow, kSnow}},
               {&kJeans, {kKhaki, kSnow, kLeather}},
               {&kSneakers, {kCherry, kSnow, kSnow}},
               {&kCrop, {kBlond}},
               {&kCap, {kCherry, kSnow, kSnow}}}};
    default:
      return {kYoungWoman,
              kTan,
              kBlond,
              kTeal,
              {{&kTankTop, {kOrange, kSnow}},
               {&kShorts, {kNavy, kSnow}},
               {&kSneakers, {kSky, kSnow, kSnow}},
               {&kBob, {kBlond}},
               {&kSweptFringe, {kBlond}}}};
  }
}

// Even numbers, 0 included, give the man. An odd negative one leaves -1, which counts as true and
// gives the woman.
Look PoliceLook(int index) {
  if (index % 2) return InUniform({kYoungWoman, kDeep, kRaven, kChestnut, {{&kBob, {kRaven}}}});
  return InUniform(
      {kBurlyMan, kTan, kChestnut, kChestnut, {{&kCrop, {kChestnut}}, {&kMoustache, {kChestnut}}}});
}

}  // namespace content
