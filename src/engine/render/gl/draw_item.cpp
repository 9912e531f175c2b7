/*
 * Turns a renderer into draw items, one per drawable sub-mesh, each with its own copy of the
 * matrix, bones and bounds.
 */
#include "engine/render/gl/draw_item.h"

#include "engine/render/skinned_mesh_renderer.h"

namespace engine::gl {
namespace {

std::vector<glm::mat3x4> BonesOf(const Renderer& renderer) {
  std::vector<Mat4> matrices;
  if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer))
    skinned->GetBoneMatrices(matrices);
  // Bones past kMaxBones are dropped. A renderer that is not skinned yields an empty list.
  std::vector<glm::mat3x4> rows(std::min<size_t>(matrices.size(), kMaxBones));
  for (size_t i = 0; i < rows.size(); ++i) rows[i] = Rows(matrices[i]);
  return rows;
}

}  // namespace

void AddItemsOf(Renderer& renderer, const Pose& eye, std::vector<DrawItem>& items) {
  DrawItem item{.mesh = renderer.MeshFor(eye)};
  if (!item.mesh) return;
  item.matrix = renderer.matrix();
  if (!item.mesh->skin.empty()) item.bones = BonesOf(renderer);
  item.bounds = renderer.bounds();
  item.layer = renderer.object().layer();
  item.castsShadows = renderer.castsShadows;
  item.receivesShadows = renderer.receivesShadows;
  // Sub-meshes and materials are paired by index and the surplus of either is ignored: three
  // sub-meshes with two materials give at most two items. The shared fields are filled in once
  // above; only the run and the material change here.
  for (int i = 0; i < std::min(item.mesh->subMeshCount(), renderer.materialCount()); ++i) {
    item.run = item.mesh->subMesh(i);
    item.material = renderer.sharedMaterial(i).get();
    if (item.material && item.run.count > 0) items.push_back(item);
  }
}

}  // namespace engine::gl
