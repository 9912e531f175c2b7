/*
 * Names the colours once as compile-time constants, so that looks can share them and a change of
 * shade here reaches every garment, skin or head of hair that uses it.
 */
#pragma once

#include "engine/math/color.h"

// The colours that people and their clothes come in.
namespace content::swatches {

using engine::Color;
using engine::Rgb;

// Skin, from light to dark.
constexpr Color kFair = Rgb(0xFAD2B4), kTan = Rgb(0xEBB286), kBronze = Rgb(0xC98A5C), kDeep = Rgb(0x94603F);
// Hair, though looks also use chestnut for eyes and raven on boots.
constexpr Color kRaven = Rgb(0x352C40), kChestnut = Rgb(0x7A4526), kGinger = Rgb(0xDB6428),
                kBlond = Rgb(0xF5CE62);

constexpr Color kSnow = Rgb(0xF7F5F0), kSilver = Rgb(0xBCC6D8), kCoal = Rgb(0x363450), kNavy = Rgb(0x2B3A78);
constexpr Color kDenim = Rgb(0x4570B8), kSky = Rgb(0x6FC3F5), kCobalt = Rgb(0x2F7BF0), kTeal = Rgb(0x1FBFAE);
constexpr Color kLime = Rgb(0x9BDC3C), kForest = Rgb(0x2F9A58), kLemon = Rgb(0xFFD642),
                kBrass = Rgb(0xF2B632);
constexpr Color kOrange = Rgb(0xFF8530), kCherry = Rgb(0xE8384A), kPink = Rgb(0xFF6FAE),
                kPlum = Rgb(0x8A45D6);
constexpr Color kLeather = Rgb(0x96603A), kKhaki = Rgb(0xD8BC84);

}  // namespace content::swatches
