#pragma once

#include "engine/render/listed.h"
#include "engine/render/material.h"

namespace engine {

// Casts a picture along its forward onto every solid surface, moving or not, inside a box centred on
// its object. The material gives texture, colour and blend; Blend::Multiply keeps the surface's light.
class DecalProjector : public Listed<DecalProjector> {
 public:
  DecalProjector() = default;
  DecalProjector(MaterialPtr material, Vec3 size) : material(std::move(material)), size(size) {}

  MaterialPtr material;
  Vec3 size = kOne;
  float opacity = 1;
};

}  // namespace engine
