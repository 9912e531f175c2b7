#pragma once

#include <array>
#include <vector>

#include "engine/math/vector.h"
#include "engine/render/texture.h"

namespace engine {

// Flat triangles drawn over every camera, in order, in window pixels from the bottom left. Fill
// Shared<Overlay>() in Phase::BeforeDraw; drawing empties it.
class Overlay {
 public:
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    Pixel color;
  };
  struct Clip {
    Vec2 low{-1e6f, -1e6f};
    Vec2 high{1e6f, 1e6f};

    bool operator==(const Clip&) const = default;
  };
  // One draw call: triangles that follow each other with the same texture and clip.
  struct Batch {
    TexturePtr texture;
    Clip clip;
    int first = 0;
    int count = 0;
  };

  // Without a texture they are plain colour. Either winding is drawn.
  void AddTriangle(const TexturePtr& texture, const Vertex& a, const Vertex& b, const Vertex& c);
  void AddQuad(const TexturePtr& texture, const std::array<Vertex, 4>& corners);  // In order round it.
  void Clear();

  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<Batch>& batches() const { return batches_; }

  Clip clip;  // Holds for what is added from now on.

 private:
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
};

}  // namespace engine
