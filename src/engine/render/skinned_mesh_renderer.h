#pragma once

#include "engine/render/renderer.h"

namespace engine {

// A mesh that follows bones, which are scene objects, and takes blend shapes. Where its own object
// stands does not matter unless it has no bones.
class SkinnedMeshRenderer : public Renderer {
 public:
  SkinnedMeshRenderer() = default;
  SkinnedMeshRenderer(MeshPtr mesh, MaterialPtr material, std::vector<Ref<SceneObject>> bones = {});

  int shapeCount() const { return mesh ? static_cast<int>(mesh->shapes.size()) : 0; }
  // Weights run from 0 to kFullShapeWeight. Setting an unknown shape is a fault that changes nothing.
  float shapeWeight(int index) const;
  void SetShapeWeight(int index, float weight);
  void SetShapeWeight(std::string_view shapeName, float weight);

  // Writes the mesh as it is posed now, in this object's space, over `baked`, which keeps its name.
  // False when there is no mesh.
  bool Bake(Mesh& baked);
  // For each bind pose, from the mesh's space into the world. A missing bone stays with this object.
  void GetBoneMatrices(std::vector<Mat4>& matrices) const;

  MeshPtr MeshFor(const Pose& eye) override;  // With its shapes applied, not yet skinned.
  Bounds bounds() const override;

  MeshPtr mesh;
  std::vector<Ref<SceneObject>> bones;  // One for each bind pose.
  Ref<SceneObject> rootBone;
  // What culling takes it to fill, in the space of the root bone, or of this object without one.
  Bounds localBounds{kZero, Vec3(1.5f)};

 private:
  struct Shaped {
    std::shared_ptr<Mesh> mesh;
    uint64_t sourceId = 0;
    std::vector<float> weights;
  };

  void ApplyShapes();

  std::vector<float> weights_;
  Transient<Shaped> shaped_;
};

}  // namespace engine
