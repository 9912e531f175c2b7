#pragma once

#include <functional>

#include "content/art/mesh_builder.h"
#include "engine/animation/skeleton.h"

namespace content {

// A figure's bones are the skeleton's, then the left and the right eye socket.
constexpr int kLeftSocket = kBoneCount, kRightSocket = kBoneCount + 1, kFigureBoneCount = kBoneCount + 2;

SkinWeights On(int bone);
inline SkinWeights On(Bone bone) { return On(Index(bone)); }
SkinWeights Between(Bone from, Bone to, float share);

// Gathers smooth, skinned surfaces into one mesh, in the space of the skeleton at rest.
class Sculptor {
 public:
  struct Point {
    Vec3 position;
    SkinWeights skin;
    Vec2 uv{};
  };
  struct Knot {
    Vec3 position;
    float radius;
  };
  struct Grid {
    int columns, rows;    // Of points.
    bool closed = false;  // The last column joins the first.
  };
  using PointAt = std::function<Point(int column, int row)>;
  using PaintAt = std::function<Color(int column, int row)>;  // Of the cell that starts at that point.

  // Faces the way of Cross(along the columns, along the rows).
  void Sheet(Grid grid, const PointAt& pointAt, const PaintAt& paintAt);
  void Sheet(Grid grid, const PointAt& pointAt, Color paint);
  // A tube through the knots, `flatness` times as thick towards `facing` as it is wide.
  void Strand(const std::vector<Knot>& knots, SkinWeights skin, Color paint, int sides = 5,
              Vec3 facing = kForward, float flatness = 1);
  void Solid(MeshBuilder& shapes, Bone bone);  // Empties the builder.
  // Sculpts something on the right side, and adds its mirror image.
  void Mirrored(const std::function<void()>& sculpt);
  void NextMaterial();  // What follows is a new sub-mesh.

  Mesh mesh;

 private:
  uint32_t AddVertex(const Point& point, Vec3 normal, Color paint);
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
};

}  // namespace content
