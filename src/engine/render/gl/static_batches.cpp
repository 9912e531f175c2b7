/*
 * Sorts static renderers into chunks by material, ground square, layer and shadow flags, and keeps
 * one merged mesh for each chunk. Each Update lists the members afresh through Enlist, drops
 * chunks left empty, and calls Merge just where the list differs from the one last merged.
 */
#include "engine/render/gl/static_batches.h"

namespace engine::gl {
namespace {

constexpr float kChunkSize = 32;

// Transparent surfaces stay apart, to be sorted by distance.
bool CanBatch(const MeshRenderer& renderer) {
  if (!renderer.isStatic || !renderer.mesh) return false;
  for (int i = 0; i < renderer.materialCount(); ++i) {
    if (!renderer.drawnMaterial(i) || renderer.drawnMaterial(i)->transparent()) return false;
  }
  return true;
}

}  // namespace

std::vector<Renderer*> StaticBatches::Update(const std::vector<Renderer*>& renderers) {
  // The merged list and the item stay, so that an unchanged chunk can be recognised below and keep
  // its mesh.
  for (auto& [key, chunk] : chunks_) chunk.members.clear();
  std::vector<Renderer*> loose;
  for (Renderer* renderer : renderers) {
    // Other kinds of renderer, such as LineRenderer, give null here and stay loose.
    const auto* plain = dynamic_cast<const MeshRenderer*>(renderer);
    plain&& CanBatch(*plain) ? Enlist(*plain) : loose.push_back(renderer);
  }
  std::erase_if(chunks_, [](const auto& entry) { return entry.second.members.empty(); });
  for (auto& [key, chunk] : chunks_) {
    // Members compare in order and include the mesh revision and matrix, so an edited mesh, a
    // moved object or a new order causes a merge.
    if (chunk.members != chunk.merged) Merge(key, chunk);
  }
  return loose;
}

void StaticBatches::Enlist(const MeshRenderer& renderer) {
  const Mat4 matrix = renderer.matrix();
  // Rounding puts the centre of square 0 at the origin: it spans -16 to 16, and x = 40 gives 1.25,
  // hence square 1.
  const Vec3 square = TransformPoint(matrix, renderer.mesh->bounds().center) / kChunkSize;
  for (int i = 0; i < std::min(renderer.mesh->subMeshCount(), renderer.materialCount()); ++i) {
    const MaterialPtr& material = renderer.drawnMaterial(i);
    Chunk& chunk = chunks_[{material->id(), RoundToInt(square.x), RoundToInt(square.z),
                            renderer.object().layer(), renderer.castsShadows, renderer.receivesShadows}];
    // The item holds a bare pointer to the material, so the chunk shares ownership to keep it
    // alive.
    if (!chunk.material) chunk.material = material;
    chunk.members.push_back({renderer.mesh, renderer.mesh->revision(), i, matrix});
  }
}

void StaticBatches::Merge(const Key& key, Chunk& chunk) {
  auto mesh = std::make_shared<Mesh>();
  for (const Member& member : chunk.members) {
    mesh->Append(*member.mesh, member.mesh->subMesh(member.subMesh), member.matrix);
  }
  chunk.merged = chunk.members;
  chunk.item = {.mesh = mesh,
                .run = mesh->subMesh(0),
                .material = chunk.material.get(),
                .bounds = mesh->bounds(),
                .layer = key.layer,
                .castsShadows = key.castsShadows,
                .receivesShadows = key.receivesShadows};
}

}  // namespace engine::gl
