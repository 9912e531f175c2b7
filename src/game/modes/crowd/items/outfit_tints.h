#pragma once

#include <array>

#include "game/outfits/naming.h"

// The tints of an outfit piece. Pieces use the first five.
struct OutfitColorPreset {
  std::array<Color, 6> colors{kClear, kClear, kClear, kClear, kClear, kClear};

  void ReadFrom(const SceneObject& piece) { Pellam::ModularCharacters::ReadTints(piece, colors); }
  void ApplyTo(const SceneObject& piece) const {
    Pellam::ModularCharacters::ApplyTints(piece, std::span(colors).first(5));
  }
};
