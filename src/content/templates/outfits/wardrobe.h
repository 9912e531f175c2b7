#pragma once

#include "content/art/figure/dye.h"
#include "content/templates/outfits/modular_character.h"

// The templates of the wearable pieces. Each is named like "Club_Hat_TopHat", lies among the resources at
// "Hat/Club_Hat_TopHat", and has an outline that is switched off.
namespace content {

void RegisterWardrobe();

Ref<Outfit> Piece(OutfitType slot, std::string_view name);  // As Piece(OutfitType::Hat, "TopHat").
std::vector<Ref<Outfit>> AllPieces();                       // Everything but the defaults.
// One for each slot, to wear when its piece is taken off. Where bare is decent, it is an eraser named "None".
std::vector<Ref<Outfit>> DefaultPieces();

// A piece's look for an object of its own: a mesh centred on its origin, and the piece's first material.
struct PieceModel {
  MeshPtr mesh;
  MaterialPtr material;
};
PieceModel ModelOf(const Outfit& piece);

}  // namespace content
