/*
 * Collects triangles in drawing order and groups neighbours that share a texture and clip into
 * batches.
 */
#include "engine/render/overlay.h"

namespace engine {

void Overlay::AddTriangle(const TexturePtr& texture, const Vertex& a, const Vertex& b, const Vertex& c) {
  // Compares with the last batch alone, since joining an earlier one would change what covers
  // what: textures A, B, A make three batches.
  if (batches_.empty() || batches_.back().texture != texture || batches_.back().clip != clip) {
    batches_.push_back({texture, clip, static_cast<int>(vertices_.size()), 0});
  }
  vertices_.insert(vertices_.end(), {a, b, c});
  batches_.back().count += 3;
}

void Overlay::AddQuad(const TexturePtr& texture, const std::array<Vertex, 4>& corners) {
  AddTriangle(texture, corners[0], corners[1], corners[2]);
  AddTriangle(texture, corners[0], corners[2], corners[3]);
}

void Overlay::Clear() {
  vertices_.clear();
  batches_.clear();
  clip = {};
}

}  // namespace engine
