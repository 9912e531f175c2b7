#pragma once

#include "engine/math/color.h"
#include "engine/render/listed.h"

namespace engine {

// While enabled, draws a line round the silhouette of the meshes at and below its object.
class Outline : public Listed<Outline> {
 public:
  Outline() = default;
  explicit Outline(Color color, float width = 4) : color(color), width(width) {}

  Color color = kWhite;
  float width = 4;  // Pixels of a picture 720 high.
  bool throughWalls = true;
};

}  // namespace engine
