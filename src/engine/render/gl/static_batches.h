#pragma once

#include <map>

#include "engine/render/gl/draw_item.h"

namespace engine::gl {

// Merges static renderers into one mesh for each material in each square of the ground plan.
class StaticBatches {
 public:
  // Re-merges the chunks whose members have changed, and returns the renderers that are in none.
  std::vector<Renderer*> Update(const std::vector<Renderer*>& renderers);

  template <class Visit>
  void ForEach(Visit visit) const {
    for (const auto& [key, chunk] : chunks_) visit(chunk.item);
  }

 private:
  struct Key {
    uint64_t material;
    int x, z, layer;
    bool castsShadows, receivesShadows;

    auto operator<=>(const Key&) const = default;
  };
  struct Member {
    MeshPtr mesh;
    uint64_t revision;
    int subMesh;
    Mat4 matrix;

    bool operator==(const Member&) const = default;
  };
  struct Chunk {
    MaterialPtr material;
    std::vector<Member> members, merged;
    DrawItem item;
  };

  void Enlist(const MeshRenderer& renderer);
  static void Merge(const Key& key, Chunk& chunk);

  std::map<Key, Chunk> chunks_;
};

}  // namespace engine::gl
