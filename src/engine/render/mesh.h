#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/matrix.h"
#include "engine/render/asset.h"

namespace engine {

constexpr int kMaxBones = 64;
constexpr float kFullShapeWeight = 100;

struct SkinWeights {
  std::array<uint8_t, 4> bones{};
  Vec4 weights{1, 0, 0, 0};  // They sum to 1.
};

// How far some vertices move at kFullShapeWeight.
struct BlendShape {
  struct Move {
    uint32_t vertex;
    Vec3 offset;
    Vec3 normalOffset;
  };

  std::string name;
  std::vector<Move> moves;
};

// A run of indices that is drawn with one material.
struct SubMesh {
  uint32_t first = 0;
  uint32_t count = 0;
};

// Triangles whose front is the side that Cross(b - a, c - a) points to: clockwise, seen from outside.
// Each list of vertex data but `positions` is either as long as it or empty.
class Mesh : public Asset<Mesh> {
 public:
  const Bounds& bounds() const;
  int subMeshCount() const { return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size()); }
  SubMesh subMesh(int index) const;
  int triangleCount() const { return static_cast<int>(indices.size() / 3); }
  int ShapeIndex(std::string_view shapeName) const;  // -1 when there is none.

  // Smooth across the triangles that share a vertex.
  void ComputeNormals();
  // Adds a run of another mesh's triangles, moved by `matrix`, without skinning or shapes.
  void Append(const Mesh& other, SubMesh run, const Mat4& matrix);
  void Clear();

  std::string name;
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  std::vector<Color> colors;  // Multiplies the material's colour. Empty is white.
  std::vector<uint32_t> indices;
  std::vector<SubMesh> subMeshes;  // Empty is one of all the indices.
  std::vector<SkinWeights> skin;
  std::vector<Mat4> bindPoses;  // For each bone, from the mesh's space into the bone's at rest.
  std::vector<BlendShape> shapes;

 private:
  mutable Bounds bounds_;
  mutable uint64_t boundsRevision_ = 0;
};

// The box round a box that has been moved by `matrix`.
Bounds Transformed(const Bounds& bounds, const Mat4& matrix);

}  // namespace engine
