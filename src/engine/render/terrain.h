#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/height_field.h"
#include "engine/render/asset.h"
#include "engine/scene/component.h"

namespace engine {

struct TerrainLayer {
  TexturePtr texture;
  float tileSize = 4;  // Metres that the texture covers.
};

struct TerrainData {
  float weight(int x, int z, int layer) const { return splat[(z * splatSize + x) * layers.size() + layer]; }

  HeightField field;
  std::vector<TerrainLayer> layers;  // Four at most.
  int splatSize = 0;                 // Cells along each side.
  std::vector<float> splat;          // For each cell, in rows of constant z, the weight of each layer.
};

// Ground that reaches from its object's position along +x and +z. It is not itself a Renderer: it
// adds one on a child when it is created.
class Terrain : public Component {
 public:
  explicit Terrain(std::shared_ptr<const TerrainData> data) : data_(std::move(data)) {}

  const TerrainData& data() const { return *data_; }

  void OnCreate() override;

 private:
  std::shared_ptr<const TerrainData> data_;
  Ref<SceneObject> picture_;
};

}  // namespace engine
