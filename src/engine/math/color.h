/*
 * Makes display colours from packed hex and tints, shades or blends them, working directly on the
 * sRGB values without going through linear light.
 */
#pragma once

#include <cstdint>

#include "engine/math/scalar.h"

namespace engine {

// Display (sRGB) values in 0..1 with straight alpha.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Nothing clamps here, so a factor above 1 can push a channel past 1.
  constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
  constexpr Color operator*(Color other) const {
    return {r * other.r, g * other.g, b * other.b, a * other.a};
  }
  constexpr bool operator==(const Color&) const = default;
};

// From 0xRRGGBB.
constexpr Color Rgb(uint32_t hex, float alpha = 1) {
  // Shifts bind tighter than `&`. 0xFF8000 splits into 255, 128 and 0, giving 1, about 0.502 and
  // 0.
  return {(hex >> 16 & 255) / 255.0f, (hex >> 8 & 255) / 255.0f, (hex & 255) / 255.0f, alpha};
}

constexpr Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

constexpr Color kClear{0, 0, 0, 0};
constexpr Color kBlack{0, 0, 0};
constexpr Color kWhite{1, 1, 1};
constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

}  // namespace engine
