#pragma once

#include "engine/scene/layers.h"
#include "game/component.h"

namespace content {

constexpr int kDefaultLayer = 0;
constexpr int kCharacterLayer = kUnqueriedLayer;  // The player's and the runners' own capsules.
constexpr int kLedgeLayer = 6;                    // "Ledge"
constexpr int kFootTriggerLayer = 7;              // "FootTrigger"
constexpr int kTriggerLayer = 8;                  // Zones that the character's probes must not see.
constexpr int kHeldItemLayer = 9;
constexpr int kGroundLayer = 10;     // What a fallen customer gets up from.
constexpr int kCustomerLayer = 11;   // Body parts.
constexpr int kXRayLayer = 12;       // Seen only through the x-ray.
constexpr int kLooseItemLayer = 13;  // The solid part of an item, which passes through people.
constexpr int kLabelLayer = 16;      // Words in the world, which cameras drop at a distance.
constexpr int kDetailLayer = 17;     // Small things and wall paint, dropped somewhat farther off.
constexpr int kHiddenItemLayer = 20;

constexpr int kClimbableArea = 2;  // "Climbable", among the navigation areas.
constexpr int kMeadowArea = 3;     // "Meadow": a floor for only the runners who live on it.

void NameLayers();

}  // namespace content
