/*
 * Uploads meshes and textures the first time they are bound and again when their revision differs
 * from the one last uploaded. Binding is thus the only call a pass needs: it finds the copy by the
 * asset's id, binds it, and fills it if it is stale. TargetOf turns a texture's copy into
 * something to draw into, and ForgetEnded drops copies whose asset no longer exists.
 */
#include "engine/render/gl/gpu_assets.h"

#include <map>

namespace engine::gl {
namespace {

enum Attribute { kPosition, kNormal, kUv, kColor, kBones, kWeights, kHullNormal };

struct Vertex {
  Vec3 position, normal;
  Vec2 uv;
  Pixel color;
};

template <class T>
void Fill(GLenum kind, GLuint buffer, const std::vector<T>& items) {
  glBindBuffer(kind, buffer);
  glBufferData(kind, items.size() * sizeof(T), items.data(), GL_STATIC_DRAW);
}

// Attributes that the mesh lacks get a default: normals point up, texture coordinates are zero and
// colours are white.
std::vector<Vertex> Interleaved(const Mesh& mesh) {
  std::vector<Vertex> vertices(mesh.positions.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    vertices[i] = {mesh.positions[i], i < mesh.normals.size() ? mesh.normals[i] : kUp,
                   i < mesh.uvs.size() ? mesh.uvs[i] : Vec2{},
                   ToPixel(i < mesh.colors.size() ? mesh.colors[i] : kWhite)};
  }
  return vertices;
}

// Vertices at one place share a normal, so that an outline has no gaps at hard edges.
std::vector<Vec3> HullNormals(const Mesh& mesh) {
  // Rounding makes nearly equal positions one key: 0.1234 and 0.12341 both become 123.
  const auto place = [&](size_t i) {
    const Vec3 millimetres = mesh.positions[i] * 1000.0f;
    return std::array{RoundToInt(millimetres.x), RoundToInt(millimetres.y), RoundToInt(millimetres.z)};
  };
  std::map<std::array<int, 3>, Vec3> sums;
  for (size_t i = 0; i < mesh.normals.size(); ++i) sums[place(i)] += mesh.normals[i];
  std::vector<Vec3> normals(mesh.positions.size());
  // The small push upwards leaves a direction where normals are missing or cancel out. The sums
  // are not of unit length.
  for (size_t i = 0; i < normals.size(); ++i) normals[i] = sums[place(i)] + kUp * 1e-3f;
  return normals;
}

void UploadTexture(const Texture& texture) {
  // Null reserves storage without filling it, which suits a texture that is only drawn into.
  const Pixel* pixels = texture.pixels.empty() ? nullptr : texture.pixels.data();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels);
  if (texture.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  const GLint filter = texture.smooth ? GL_LINEAR : GL_NEAREST;
  // Mipmaps serve only shrinking; GL accepts no mipmap filter for growing.
  SetFilters(texture.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter, filter);
  SetWrap(texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

}  // namespace

void GpuAssets::Bind(const MeshPtr& mesh, bool withHull) {
  GpuMesh& copy = meshes_[mesh->id()];
  // The vertex array records the index buffer and attributes set below, so it must be bound before
  // either upload.
  glBindVertexArray(copy.layout);
  if (copy.revision != mesh->revision()) {
    copy.source = mesh;
    copy.revision = mesh->revision();
    Upload(*mesh, copy);
  }
  // Hull normals have their own revision, so only meshes drawn with a hull pay for them, and a
  // changed mesh gets new ones at its next such draw.
  if (withHull && copy.hullRevision != mesh->revision()) {
    copy.hullRevision = mesh->revision();
    Fill(GL_ARRAY_BUFFER, copy.hull, HullNormals(*mesh));
    SetAttribute(kHullNormal, 3, GL_FLOAT, sizeof(Vec3), 0);
  }
}

void GpuAssets::Upload(const Mesh& mesh, const GpuMesh& copy) {
  Fill(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh.indices);
  Fill(GL_ARRAY_BUFFER, copy.vertices, Interleaved(mesh));
  SetAttribute(kPosition, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  SetAttribute(kNormal, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
  SetAttribute(kUv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
  SetAttribute(kColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
  if (mesh.skin.empty()) return;
  Fill(GL_ARRAY_BUFFER, copy.skin, mesh.skin);
  SetAttribute(kWeights, 4, GL_FLOAT, sizeof(SkinWeights), offsetof(SkinWeights, weights));
  glEnableVertexAttribArray(kBones);
  glVertexAttribIPointer(kBones, 4, GL_UNSIGNED_BYTE, sizeof(SkinWeights), nullptr);
}

void GpuAssets::Bind(const TexturePtr& texture, int unit, Color fallback) {
  // Any fallback but white gives the clear texture. Both exist, so this calls itself just once.
  if (!texture) return Bind(fallback == kWhite ? white_ : clear_, unit);
  GpuTexture& copy = textures_[texture->id()];
  BindTexture(unit, copy.name);
  if (copy.revision == texture->revision()) return;
  copy.source = texture;
  copy.revision = texture->revision();
  // The new upload may have another size, which the old target's depth buffer would not match.
  copy.target.reset();
  UploadTexture(*texture);
}

FrameBuffer& GpuAssets::TargetOf(const TexturePtr& texture) {
  // Makes the entry and its storage before the framebuffer attaches them. Drawing into the texture
  // leaves its revision alone, so later binds do not overwrite the result.
  Bind(texture, kMainUnit);
  GpuTexture& copy = textures_[texture->id()];
  if (!copy.target) copy.target.emplace(texture->width, texture->height, 0, copy.name);
  return *copy.target;
}

void GpuAssets::ForgetEnded() {
  const auto ended = [](const auto& entry) { return entry.second.source.expired(); };
  std::erase_if(meshes_, ended);
  std::erase_if(textures_, ended);
}

}  // namespace engine::gl
