#pragma once

namespace Pellam::ModularCharacters {

// The slots that a character wears pieces in.
enum class OutfitType { Face, Head, HairFront, HairBack, Top, Bottom, Feet, LowerFace, Hat, Overall, Gloves };

}  // namespace Pellam::ModularCharacters
