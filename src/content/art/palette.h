/*
 * Holds the shared colours as compile-time constants; meshes bake them into their vertices and
 * derive further tones with Shaded and Lerp, so changing one also shifts the tones derived from
 * it.
 */
#pragma once

#include "engine/math/color.h"
#include "game/component.h"

namespace content::palette {

// What a surface is for. Scenery keeps clear of these four.
constexpr Color kClimbable = Rgb(0xFFD23F);
constexpr Color kVaultable = Rgb(0xFF8A3D);
constexpr Color kBalance = Rgb(0x2EC4B6);
constexpr Color kDeadly = Rgb(0xF0334F);

constexpr Color kGrass = Rgb(0x7CC65A);
constexpr Color kLeaves = Rgb(0x45A85A);
constexpr Color kSand = Rgb(0xEBD5A0);
constexpr Color kWood = Rgb(0xC98F52);
constexpr Color kBark = Rgb(0x7E5638);
constexpr Color kBrick = Rgb(0xC96F5B);
constexpr Color kPlaster = Rgb(0xF4E9D8);
constexpr Color kSlate = Rgb(0x7686B0);
constexpr Color kSteel = Rgb(0xB4C2D6);
constexpr Color kInk = Rgb(0x2A2640);
constexpr Color kVelvet = Rgb(0x8A2BB8);
constexpr Color kGold = Rgb(0xF2BC3B);

}  // namespace content::palette
