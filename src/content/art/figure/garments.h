#pragma once

#include "content/art/figure/look.h"

// Tints are, in order: main, trim, panel, accent and detail. A garment uses the first few.
namespace content::garments {

extern const Garment kTShirt, kStripedShirt, kTankTop, kHoodie, kBlazer, kUniform, kDress, kDungarees;
extern const Garment kRobotChest;
extern const Garment kJeans, kJoggers, kShorts, kSkirt;
extern const Garment kSneakers, kBoots, kPlatforms, kSocks;
extern const Garment kGloves, kWristbands;

// The back of the hair, with the crown, and the fringes that go with any of them.
extern const Garment kCrop, kBob, kLongHair, kPonytail, kBun, kAfro;
extern const Garment kSpikes, kSweptFringe, kBangs, kQuiff;

extern const Garment kCap, kPoliceCap, kTopHat, kBeanie, kCowboyHat, kCrown, kPartyHat, kVikingHelmet;
extern const Garment kHeadphones, kHeadband, kCatEars, kAntenna, kRobotHead;
extern const Garment kSunglasses, kRoundGlasses, kStarGlasses, kEyePatch, kEarrings;
extern const Garment kBeard, kMoustache;
extern const Garment kDoubleChin;  // Of skin.

}  // namespace content::garments
