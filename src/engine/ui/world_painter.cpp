/*
 * Paints letters and pictures for the world into one mesh, with a single atlas and material shared
 * by all world painters. The atlas is emptied only just before drawing, and holders of meshes
 * compare AtlasEdition() to learn that they must paint again.
 */
#include "engine/ui/world_painter.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct WorldAtlas : System {
  void OnPhase(Phase phase) override {
    // Starting again at this fixed point keeps the atlas from being emptied halfway through
    // painting a mesh.
    if (phase == Phase::BeforeDraw && atlas.overflowed()) atlas.StartAgain();
  }

  Atlas atlas{1024, 1024, true};
  MaterialPtr material = Material::Unlit("World UI", kWhite, atlas.texture(), Blend::Alpha);
};

}  // namespace

// The caller's pointer owns the mesh and the painter keeps a bare one, so the mesh must outlive
// the painter.
WorldPainter::WorldPainter(std::shared_ptr<Mesh>& mesh) : UiPainter(Shared<WorldAtlas>().atlas) {
  if (!mesh) mesh = std::make_shared<Mesh>();
  mesh_ = mesh.get();
  mesh_->Clear();
  mesh_->MarkChanged();
}

MaterialPtr WorldPainter::SharedMaterial() { return Shared<WorldAtlas>().material; }
int WorldPainter::AtlasEdition() { return Shared<WorldAtlas>().atlas.edition(); }

Patch WorldPainter::PatchOf(const TexturePtr& texture, Vec2) {
  if (!texture || texture->pixels.empty()) return atlas_.White();
  // Rounds up to the divisor that brings the longer side to the limit: 256 pixels give 1, 257 give
  // 2.
  return atlas_.Copy(*texture, 1 + (std::max(texture->width, texture->height) - 1) / kLargestAtlasSprite);
}

// The texture is ignored, since every patch here comes from the one atlas that the shared material
// shows.
void WorldPainter::Emit(const TexturePtr&, const Corners& onSurface) {
  const auto first = static_cast<uint32_t>(mesh_->positions.size());
  for (const Corner& corner : onSurface) {
    mesh_->positions.emplace_back(corner.at, 0);
    mesh_->uvs.push_back(corner.uv);
    mesh_->colors.push_back(corner.color);
  }
  // Two triangles share the diagonal from corner 0 to corner 2. The second quad starts at 4 and
  // adds 4, 5, 6, 4, 6, 7.
  for (const uint32_t index : {0, 1, 2, 0, 2, 3}) mesh_->indices.push_back(first + index);
}

}  // namespace engine
