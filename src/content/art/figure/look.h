#pragma once

#include <string_view>
#include <vector>

#include "content/art/figure/dye.h"
#include "game/component.h"

namespace content {

class Sculptor;

// The shape of a person. Every value runs from 0 to 1, and none changes the number of vertices.
struct Physique {
  float male = 0, chest = 0;
  float roundFace = 0, lashes = 0, brows = 0, earTips = 0;
  float eyeUp = 0, eyeDown = 0, eyeSquare = 0;
  float noseWidth = 0, noseUp = 0, noseDown = 0, noseBridge = 0;
  float mouthWide = 0, mouthThin = 0;
};

// The part of the body that a garment hides for certain.
struct Cover {
  float arms = -1;  // Metres from the shoulder.
  float legs = -1;  // Metres from the hip.
  bool torso = false, hands = false, feet = false;
};

// Anything worn, hair included. It is sculpted in place on the body at rest.
struct Garment {
  std::string_view name;
  void (*sculpt)(Sculptor&, const Physique&);
  Cover cover{};
};

struct Worn {
  const Garment* garment;
  Tints tints;
};

struct Look {
  Physique physique;
  Color skin, hair, eyes;
  std::vector<Worn> worn;
};

// All costumes of one figure wear the same garments, in other colours.
struct Costume {
  Look look;
  Worn prop;  // Sits on the head.
};

}  // namespace content
