#pragma once

#include <array>

#include "engine/math/color.h"

// A figure's vertex colour is either plain, or a grey that the material multiplies by one of its own
// colours. Which one is kept in the alpha, as steps of 1/255 below opaque. The shaders share these numbers.
namespace content {

constexpr int kTintCount = 5;
using Tints = std::array<engine::Color, kTintCount>;

// Dyes 1 to 5 are a garment's tints; these follow.
enum class SkinDye { Skin = kTintCount + 1, Blush, Lips, Brow, Lash, Fuzz, Briefs, Bra, End };

constexpr engine::Color Dyed(int dye, float shade = 1) { return {shade, shade, shade, 1 - dye / 255.0f}; }
constexpr engine::Color Dyed(SkinDye dye, float shade = 1) { return Dyed(static_cast<int>(dye), shade); }
inline int DyeOf(engine::Color color) { return engine::RoundToInt((1 - color.a) * 255); }

constexpr engine::Color kSkin = Dyed(SkinDye::Skin);
constexpr engine::Color kMain = Dyed(1), kTrim = Dyed(2), kPanel = Dyed(3), kAccent = Dyed(4),
                        kDetail = Dyed(5);

}  // namespace content
