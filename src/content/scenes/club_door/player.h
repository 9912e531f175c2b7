#pragma once

#include "content/art/layers.h"
#include "game/modes/crowd/player/player_detection.h"

namespace content::club_door {

constexpr LayerMask kSeenByXRay = LayerBit(kXRayLayer) | LayerBit(kHiddenItemLayer);
constexpr LayerMask kSeenByEye = ~(kSeenByXRay | LayerBit(kHeldItemLayer));

// Places in PlayerDetection::gunsObjects.
enum Gadget {
  kBat,
  kWaterGun,
  kScanner,
  kSpringPunch,
  kAcceptStamp,
  kRejectStamp,
  kTrumpet,
  kXRay,
  kSlingShot,
  kPan
};

// Puts every gadget, hidden, in the player's grip.
void AddGadgets(Orlesk::PlayerDetection& player);

}  // namespace content::club_door
