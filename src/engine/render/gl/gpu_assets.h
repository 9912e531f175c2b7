/*
 * Keeps GL copies under the ids of their assets and holds those assets weakly, so that caching one
 * does not keep it alive.
 */
#pragma once

#include <unordered_map>

#include "engine/render/gl/frame_buffer.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine::gl {

// The driver's copies of meshes and textures, renewed when those change.
class GpuAssets {
 public:
  // Leaves the mesh's vertex array bound, ready for Painter::DrawRun.
  void Bind(const MeshPtr& mesh, bool withHull = false);
  void Bind(const TexturePtr& texture, int unit, Color fallback = kWhite);
  FrameBuffer& TargetOf(const TexturePtr& texture);
  // Runs after the frame's draws; it ends references from TargetOf to the textures it drops.
  void ForgetEnded();

 private:
  struct GpuMesh {
    std::weak_ptr<const Mesh> source;
    // Zero until the first upload.
    uint64_t revision = 0, hullRevision = 0;
    VertexArrayName layout;
    BufferName vertices, skin, hull, indices;
  };
  struct GpuTexture {
    std::weak_ptr<const Texture> source;
    uint64_t revision = 0;
    TextureName name;
    std::optional<FrameBuffer> target;
  };

  static void Upload(const Mesh& mesh, const GpuMesh& copy);

  std::unordered_map<uint64_t, GpuMesh> meshes_;
  std::unordered_map<uint64_t, GpuTexture> textures_;
  // Owned here, so ForgetEnded does not drop their copies.
  TexturePtr white_ = std::make_shared<Texture>("White", 1, 1, kWhite);
  TexturePtr clear_ = std::make_shared<Texture>("Clear", 1, 1, kClear);
};

}  // namespace engine::gl
