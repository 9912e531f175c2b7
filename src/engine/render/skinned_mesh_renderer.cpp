/*
 * Poses a mesh in two stages: blend shapes are added into a cached copy, and bone matrices then
 * carry the vertices into the world. MeshFor does the first stage only, and hands out the mesh
 * itself while all weights are 0. Bake does both and brings the result back into the object's
 * space.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include "engine/scene/log.h"

namespace engine {
namespace {

Mat4 MatrixOf(const SceneObject& object) {
  return MakeMatrix(object.position(), object.rotation(), object.scale());
}

Mat4 Blended(const std::vector<Mat4>& matrices, const SkinWeights& skin) {
  Mat4 sum(0);
  // The weights aren't normalised here, so they must already add up to 1.
  for (int i = 0; i < 4; ++i) sum += matrices[skin.bones[i]] * skin.weights[i];
  return sum;
}

}  // namespace

SkinnedMeshRenderer::SkinnedMeshRenderer(MeshPtr mesh, MaterialPtr material,
                                         std::vector<Ref<SceneObject>> bones)
    : mesh(std::move(mesh)), bones(std::move(bones)) {
  SetMaterial(std::move(material));
}

float SkinnedMeshRenderer::shapeWeight(int index) const {
  return index >= 0 && index < std::ssize(weights_) ? weights_[index] : 0;
}

void SkinnedMeshRenderer::SetShapeWeight(int index, float weight) {
  if (index < 0 || index >= shapeCount()) return LogFault("{} has no blend shape {}", object().name, index);
  // The list gets its length only here, so it may be shorter or longer than the mesh's shapes
  // after a change of mesh. shapeWeight answers 0 past its end.
  weights_.resize(shapeCount());
  weights_[index] = weight;
}

void SkinnedMeshRenderer::SetShapeWeight(std::string_view shapeName, float weight) {
  const int index = mesh ? mesh->ShapeIndex(shapeName) : -1;
  if (index < 0) return LogFault("{} has no blend shape {}", object().name, shapeName);
  SetShapeWeight(index, weight);
}

bool SkinnedMeshRenderer::Bake(Mesh& baked) {
  const MeshPtr source = MeshFor({});
  if (!source) return false;
  // The assignment below overwrites the name as well, so it is put aside first.
  std::string name = std::move(baked.name);
  baked = *source;
  baked.name = std::move(name);

  std::vector<Mat4> matrices;
  GetBoneMatrices(matrices);
  const Mat4 toObject = Inverse(matrix());
  for (size_t i = 0; i < baked.skin.size(); ++i) {
    const Mat4 posed = toObject * Blended(matrices, baked.skin[i]);
    baked.positions[i] = TransformPoint(posed, baked.positions[i]);
    if (!baked.normals.empty()) baked.normals[i] = Normalized(TransformVector(posed, baked.normals[i]));
  }
  // The vertices are final now. With its skin left in, the mesh could be posed a second time.
  baked.skin.clear();
  baked.bindPoses.clear();
  baked.shapes.clear();
  baked.MarkChanged();
  return true;
}

void SkinnedMeshRenderer::GetBoneMatrices(std::vector<Mat4>& matrices) const {
  matrices.resize(mesh ? mesh->bindPoses.size() : 0);
  for (size_t i = 0; i < matrices.size(); ++i) {
    matrices[i] = i < bones.size() && bones[i] ? MatrixOf(*bones[i]) * mesh->bindPoses[i] : matrix();
  }
}

MeshPtr SkinnedMeshRenderer::MeshFor(const Pose&) {
  if (!mesh || std::ranges::all_of(weights_, [](float weight) { return weight == 0; })) return mesh;
  if (shaped_->sourceId != mesh->id() || shaped_->weights != weights_) ApplyShapes();
  return shaped_->mesh;
}

void SkinnedMeshRenderer::ApplyShapes() {
  // The whole mesh is copied only for a new source. A change of weights resets just the positions
  // and normals.
  if (shaped_->sourceId != mesh->id()) {
    shaped_->mesh = std::make_shared<Mesh>(*mesh);
    shaped_->mesh->shapes = {};
    shaped_->sourceId = mesh->id();
  }
  Mesh& shaped = *shaped_->mesh;
  // Starting from the source each time keeps the offsets of earlier weights from piling up.
  shaped.positions = mesh->positions;
  shaped.normals = mesh->normals;
  for (int i = 0; i < shapeCount(); ++i) {
    const float share = shapeWeight(i) / kFullShapeWeight;
    if (share == 0) continue;
    for (const BlendShape::Move& move : mesh->shapes[i].moves) {
      shaped.positions[move.vertex] += move.offset * share;
      if (!shaped.normals.empty()) shaped.normals[move.vertex] += move.normalOffset * share;
    }
  }
  shaped.MarkChanged();
  shaped_->weights = weights_;
}

// The box follows the root bone but not the posed vertices, so localBounds must leave room for
// every pose.
Bounds SkinnedMeshRenderer::bounds() const {
  return Transformed(localBounds, MatrixOf(rootBone ? *rootBone : object()));
}

}  // namespace engine
