/*
 * Turns a height field and its layer weights into one mesh and one premixed picture, drawn by a
 * MeshRenderer on a child object. Mesh and picture both run from 0 to 1 in uv across the field,
 * which keeps them aligned.
 */
#include "engine/render/terrain.h"

#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr float kPixelsPerMetre = 16;
constexpr int kLargestPicture = 1024;

MeshPtr GroundMesh(const HeightField& field) {
  auto mesh = std::make_shared<Mesh>();
  const int n = field.samples;
  for (int z = 0; z < n; ++z) {
    for (int x = 0; x < n; ++x) {
      mesh->positions.push_back(field.Point(x, z));
      mesh->uvs.push_back(Vec2(x, z) / (n - 1.0f));
      // The last row and column start no cell: 3 samples a side give 9 points but 4 cells.
      if (x == n - 1 || z == n - 1) continue;
      for (const int corner : {0, n, n + 1, 0, n + 1, 1}) mesh->indices.push_back(z * n + x + corner);
    }
  }
  mesh->ComputeNormals();
  return mesh;
}

float SmoothWeight(const TerrainData& data, Vec2 uv, int layer) {
  const int last = data.splatSize - 1;
  // Weights sit at the centres of cells, hence the half. With 4 cells, uv 0.5 becomes 1.5, midway
  // between cells 1 and 2.
  const Vec2 cell = glm::clamp(uv * static_cast<float>(data.splatSize) - 0.5f, Vec2(0), Vec2(last));
  const int x = static_cast<int>(cell.x), z = static_cast<int>(cell.y);
  const auto row = [&](int at) {
    return Lerp(data.weight(x, at, layer), data.weight(std::min(x + 1, last), at, layer), cell.x - x);
  };
  return Lerp(row(z), row(std::min(z + 1, last)), cell.y - z);
}

Color GroundColor(const TerrainData& data, Vec2 uv) {
  Color color = kWhite;
  float total = 0;
  for (int i = 0; i < std::ssize(data.layers); ++i) {
    const float weight = SmoothWeight(data, uv, i);
    if (weight <= 0 || !data.layers[i].texture) continue;
    const Texture& texture = *data.layers[i].texture;
    // From metres to texels: 10 metres in, with a 4 metre tile 256 texels wide, gives 640, which
    // wraps to 128 below.
    const Vec2 at = uv * data.field.size / data.layers[i].tileSize * Vec2(texture.width, texture.height);
    const Pixel pixel =
        texture.At(static_cast<int>(at.x) % texture.width, static_cast<int>(at.y) % texture.height);
    total += weight;
    // A running average, so the weights need not add up to 1. The first layer counted replaces the
    // white entirely; after 0.6, a layer of 0.2 takes 0.2 / 0.8, a quarter.
    color = Lerp(color, ToColor(pixel), weight / total);
  }
  return color;
}

// Mixing the layers once leaves one texture read a pixel.
TexturePtr GroundPicture(const TerrainData& data) {
  const float longest = std::max(data.field.size.x, data.field.size.y);
  // The cap is reached at 64 metres. Longer ground gets fewer pixels a metre.
  const int size = std::clamp(RoundToInt(longest * kPixelsPerMetre), 1, kLargestPicture);
  auto picture = std::make_shared<Texture>("Terrain", size, size);
  picture->repeats = false;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      picture->At(x, y) = ToPixel(GroundColor(data, (Vec2(x, y) + 0.5f) / static_cast<float>(size)));
    }
  }
  return picture;
}

}  // namespace

void Terrain::OnCreate() {
  // A copied terrain brings a copy of the child along, so it must not build another.
  if (picture_) return;
  picture_ = object().AddChild("Terrain picture");
  picture_->SetLayer(object().layer());
  const MaterialPtr material = Material::Lit("Terrain", kWhite, GroundPicture(*data_));
  picture_->Add<MeshRenderer>(GroundMesh(data_->field), material).castsShadows = false;
}

}  // namespace engine
