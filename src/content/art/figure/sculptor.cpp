/*
 * Turns grids of points, strands and ready-made solids into one skinned mesh. Sheet computes
 * points, cells and smooth normals, then adds painted triangles; Strand is a closed Sheet around a
 * line of knots, and Solid copies a built mesh onto one bone. They all end in AddVertex and
 * AddTriangle, which append to the shared mesh. That lets Mirrored find what its callback made by
 * noting the array sizes before and after.
 */
#include "content/art/figure/sculptor.h"

namespace content {
namespace {

using Cell = std::array<int, 4>;

// A closed grid wraps round: with 5 columns, the last cell of row 0 has the corners 4, 0, 5 and 9.
std::vector<Cell> CellsOf(Sculptor::Grid grid) {
  std::vector<Cell> cells;
  for (int row = 0; row + 1 < grid.rows; ++row) {
    for (int column = 0; column < grid.columns - (grid.closed ? 0 : 1); ++column) {
      const int a = row * grid.columns + column, b = row * grid.columns + (column + 1) % grid.columns;
      cells.push_back({a, b, b + grid.columns, a + grid.columns});
    }
  }
  return cells;
}

std::vector<Vec3> NormalsOf(const std::vector<Sculptor::Point>& points, const std::vector<Cell>& cells) {
  std::vector<Vec3> normals(points.size());
  for (const Cell& cell : cells) {
    // The cross product of the diagonals is twice the cell's area along its normal, so large cells
    // weigh more, and a cell collapsed to a triangle still counts.
    const Vec3 area = Cross(points[cell[2]].position - points[cell[0]].position,
                            points[cell[3]].position - points[cell[1]].position);
    for (const int corner : cell) normals[corner] += area;
  }
  for (Vec3& normal : normals) normal = SqrLength(normal) > 0 ? normal / Length(normal) : kUp;
  return normals;
}

uint8_t OppositeBone(uint8_t bone) {
  // The sum of the two sockets minus one of them gives the other.
  return bone < kBoneCount ? Index(Opposite(static_cast<Bone>(bone))) : kLeftSocket + kRightSocket - bone;
}

}  // namespace

SkinWeights On(int bone) { return {{static_cast<uint8_t>(bone)}}; }

// The weights add up to 1: a share of 0.25 gives `from` 0.75 and `to` 0.25.
SkinWeights Between(Bone from, Bone to, float share) {
  return {{static_cast<uint8_t>(from), static_cast<uint8_t>(to)}, {1 - share, share, 0, 0}};
}

uint32_t Sculptor::AddVertex(const Point& point, Vec3 normal, Color paint) {
  mesh.positions.push_back(point.position);
  mesh.normals.push_back(normal);
  mesh.uvs.push_back(point.uv);
  mesh.colors.push_back(paint);
  mesh.skin.push_back(point.skin);
  return mesh.positions.size() - 1;
}

void Sculptor::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  const std::vector<Vec3>& at = mesh.positions;
  // Compares places, not indices, since a row drawn together into a pole has many vertices in one
  // spot. A cell there keeps its one real triangle.
  if (at[a] == at[b] || at[b] == at[c] || at[c] == at[a]) return;
  mesh.indices.insert(mesh.indices.end(), {a, b, c});
  if (!mesh.subMeshes.empty()) mesh.subMeshes.back().count += 3;
}

void Sculptor::Sheet(Grid grid, const PointAt& pointAt, const PaintAt& paintAt) {
  std::vector<Point> points;
  for (int i = 0; i < grid.columns * grid.rows; ++i)
    points.push_back(pointAt(i % grid.columns, i / grid.columns));
  const std::vector<Cell> cells = CellsOf(grid);
  // Computed per point, before paint splits any of them, so the shading stays smooth across a
  // paint border.
  const std::vector<Vec3> normals = NormalsOf(points, cells);

  // A point gets a new vertex whenever the paint changes, which keeps the borders crisp.
  std::vector<int> latest(points.size(), -1);
  for (Cell cell : cells) {
    // Must come before the loop below, which turns the cell's point numbers into vertex numbers.
    const Color paint = paintAt(cell[0] % grid.columns, cell[0] / grid.columns);
    for (int& corner : cell) {
      int& vertex = latest[corner];
      if (vertex < 0 || mesh.colors[vertex] != paint)
        vertex = AddVertex(points[corner], normals[corner], paint);
      corner = vertex;
    }
    AddTriangle(cell[0], cell[1], cell[2]);
    AddTriangle(cell[0], cell[2], cell[3]);
  }
}

void Sculptor::Sheet(Grid grid, const PointAt& pointAt, Color paint) {
  Sheet(grid, pointAt, [&](int, int) { return paint; });
}

void Sculptor::Strand(const std::vector<Knot>& knots, SkinWeights skin, Color paint, int sides, Vec3 facing,
                      float flatness) {
  const int count = static_cast<int>(knots.size());
  const auto pointAt = [&](int column, int row) {
    // Runs from the knot before to the knot after; an end knot stands in for its missing
    // neighbour. There must be at least two knots, and `facing` must not run along the strand, or
    // the cross product below is zero.
    const Vec3 along = knots[std::min(row + 1, count - 1)].position - knots[std::max(row - 1, 0)].position;
    const Vec3 side = Normalized(Cross(along, facing)), front = Normalized(Cross(side, along));
    const float angle = 2 * kPi * column / sides;
    const Vec3 outward = side * std::sin(angle) + front * (std::cos(angle) * flatness);
    return Point{knots[row].position + outward * knots[row].radius, skin};
  };
  Sheet({sides, count, true}, pointAt, paint);
}

void Sculptor::Solid(MeshBuilder& shapes, Bone bone) {
  const MeshPtr solid = shapes.Build();
  const uint32_t first = mesh.positions.size();
  for (size_t i = 0; i < solid->positions.size(); ++i)
    AddVertex({solid->positions[i], On(bone)}, solid->normals[i], solid->colors[i]);
  for (size_t i = 0; i < solid->indices.size(); i += 3)
    AddTriangle(first + solid->indices[i], first + solid->indices[i + 1], first + solid->indices[i + 2]);
}

void Sculptor::Mirrored(const std::function<void()>& sculpt) {
  constexpr Vec3 kFlip{-1, 1, 1};
  const uint32_t firstVertex = mesh.positions.size(), firstIndex = mesh.indices.size();
  sculpt();
  // Fixed here, because the loops below make both arrays longer.
  const uint32_t added = mesh.positions.size() - firstVertex, endIndex = mesh.indices.size();
  for (uint32_t i = firstVertex; i < firstVertex + added; ++i) {
    Point point{mesh.positions[i] * kFlip, mesh.skin[i], mesh.uvs[i]};
    for (uint8_t& bone : point.skin.bones) bone = OppositeBone(bone);
    AddVertex(point, mesh.normals[i] * kFlip, mesh.colors[i]);
  }
  // Mirroring turns a triangle inside out, so two corners trade places: with 40 vertices added,
  // (100, 101, 102) becomes (140, 142, 141).
  for (uint32_t i = firstIndex; i < endIndex; i += 3)
    AddTriangle(mesh.indices[i] + added, mesh.indices[i + 2] + added, mesh.indices[i + 1] + added);
}

void Sculptor::NextMaterial() {
  const auto end = static_cast<uint32_t>(mesh.indices.size());
  // The first call also closes off what came before: after 300 indices the list is {0, 300} and
  // {300, 0}.
  if (mesh.subMeshes.empty()) mesh.subMeshes.push_back({0, end});
  mesh.subMeshes.push_back({end, 0});
}

}  // namespace content
