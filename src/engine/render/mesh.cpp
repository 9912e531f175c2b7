/*
 * Computes what is derived from a mesh's lists, such as bounds and normals, and joins pieces of
 * other meshes into it. The lists are public, so the cached bounds rely on the revision: the
 * methods here that edit the lists end with MarkChanged.
 */
#include "engine/render/mesh.h"

namespace engine {

const Bounds& Mesh::bounds() const {
  // Code that changes positions directly must mark the mesh as changed, or the old box is
  // returned.
  if (boundsRevision_ == revision()) return bounds_;
  // Without positions the box is a point at the origin.
  Vec3 low = positions.empty() ? kZero : positions[0], high = low;
  for (const Vec3& position : positions) {
    low = Min(low, position);
    high = Max(high, position);
  }
  boundsRevision_ = revision();
  return bounds_ = Bounds::Between(low, high);
}

SubMesh Mesh::subMesh(int index) const {
  return subMeshes.empty() ? SubMesh{0, static_cast<uint32_t>(indices.size())} : subMeshes[index];
}

int Mesh::ShapeIndex(std::string_view shapeName) const {
  const auto found = std::ranges::find(shapes, shapeName, &BlendShape::name);
  return found == shapes.end() ? -1 : static_cast<int>(found - shapes.begin());
}

void Mesh::ComputeNormals() {
  normals.assign(positions.size(), kZero);
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec3 a = positions[indices[i]];
    // Left at its full length, which is twice the triangle's area, so larger triangles weigh more
    // in the sum.
    const Vec3 face = Cross(positions[indices[i + 1]] - a, positions[indices[i + 2]] - a);
    for (size_t corner = i; corner < i + 3; ++corner) normals[indices[corner]] += face;
  }
  // Tiny triangles give sums far shorter than Normalized accepts.
  for (Vec3& normal : normals) normal = SqrLength(normal) > 0 ? normal / Length(normal) : kUp;
  MarkChanged();
}

void Mesh::Append(const Mesh& other, SubMesh run, const Mat4& matrix) {
  constexpr uint32_t kNotCopied = ~0u;
  // The inverse transpose keeps normals perpendicular to their surface when the scale is uneven.
  const Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(matrix)));
  // A mirroring matrix turns triangles inside out. Reading the run backwards undoes that: 0, 1, 2
  // becomes 2, 1, 0.
  const bool mirrored = glm::determinant(Mat3(matrix)) < 0;
  // Optional lists may be empty, so they are filled up to the existing vertices first; otherwise
  // the new entries would land on the wrong ones.
  normals.resize(positions.size(), kUp);
  uvs.resize(positions.size());
  colors.resize(positions.size(), kWhite);

  // Maps each source vertex to its copy, so that triangles sharing a vertex still share it and
  // vertices outside the run are left behind.
  std::vector<uint32_t> copies(other.positions.size(), kNotCopied);
  for (uint32_t i = 0; i < run.count; ++i) {
    const uint32_t source = other.indices[run.first + (mirrored ? run.count - 1 - i : i)];
    if (copies[source] == kNotCopied) {
      copies[source] = static_cast<uint32_t>(positions.size());
      positions.push_back(TransformPoint(matrix, other.positions[source]));
      normals.push_back(other.normals.empty() ? kUp : Normalized(normalMatrix * other.normals[source]));
      uvs.push_back(other.uvs.empty() ? Vec2{} : other.uvs[source]);
      colors.push_back(other.colors.empty() ? kWhite : other.colors[source]);
    }
    indices.push_back(copies[source]);
  }
  MarkChanged();
}

void Mesh::Clear() {
  positions.clear();
  normals.clear();
  uvs.clear();
  colors.clear();
  indices.clear();
  subMeshes.clear();
  skin.clear();
  bindPoses.clear();
  shapes.clear();
  MarkChanged();
}

Bounds Transformed(const Bounds& bounds, const Mat4& matrix) {
  Vec3 extents;
  // Each column is where an axis goes. Adding absolute values finds the farthest corner: unit
  // extents turned 45 degrees about y reach 1.41 along x.
  for (int axis = 0; axis < 3; ++axis) extents += Abs(Vec3(matrix[axis])) * bounds.extents[axis];
  return {TransformPoint(matrix, bounds.center), extents};
}

}  // namespace engine
