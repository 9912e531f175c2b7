/*
 * Builds vertex-coloured meshes from simple shapes, along two routes. Flat shapes go through Face,
 * which gives each face its own vertices and a single normal; round ones go through Lathe, which
 * turns a profile about an axis and shares vertices between neighbouring bands, or falls back on
 * Quad when faceted. Both routes end in AddVertex, which applies the current frame and scale.
 * Those and the faceted setting stay in force until changed, even after Build has handed over the
 * mesh.
 */
#include "content/art/mesh_builder.h"

#include <algorithm>

namespace content {
namespace {

constexpr float kSigns[] = {-1, 1};

// Points of a circle in a lathe profile, from one angle above level to another.
void AppendArc(std::vector<Vec2>& profile, Vec2 center, float radius, float from, float to, int steps) {
  // Both ends are included: from -90 to 0 in 2 steps gives three points, at -90, -45 and 0
  // degrees.
  for (int step = 0; step <= steps; ++step) {
    const float angle = Lerp(from, to, static_cast<float>(step) / steps) * kDegToRad;
    profile.push_back(center + Vec2{std::cos(angle), std::sin(angle)} * radius);
  }
}

// Adds the directions of the segments on either side and turns the sum a quarter clockwise, so a
// profile going straight up, (0, 1), faces out, (1, 0). At an end or a repeated point one
// difference is zero and just the other segment counts, which is what makes the crease.
Vec2 ProfileNormal(const std::vector<Vec2>& profile, size_t i) {
  const Vec2 along = Normalized(profile[std::min(i + 1, profile.size() - 1)] - profile[i]) +
                     Normalized(profile[i] - profile[i > 0 ? i - 1 : 0]);
  return Normalized(Vec2{along.y, -along.x});
}

}  // namespace

// Replaces the frame and the scale; calls don't add up.
MeshBuilder& MeshBuilder::At(Vec3 position, Quat rotation, Vec3 scale) {
  frame_ = {position, rotation};
  scale_ = scale;
  return *this;
}

MeshBuilder& MeshBuilder::Faceted(bool faceted) {
  faceted_ = faceted;
  return *this;
}

uint32_t MeshBuilder::AddVertex(Vec3 position, Vec3 normal, Vec2 uv, Color color) {
  mesh_.positions.push_back(frame_.TransformPoint(position * scale_));
  // Dividing by the scale keeps the normal at right angles to a stretched surface, so no part of
  // the scale may be 0.
  mesh_.normals.push_back(Normalized(frame_.rotation * (normal / scale_)));
  mesh_.uvs.push_back(uv);
  mesh_.colors.push_back(color);
  return mesh_.positions.size() - 1;
}

// Adds a fan from the first corner, hence the need for a convex outline.
MeshBuilder& MeshBuilder::Face(std::span<const Vec3> corners, Color color) {
  constexpr Vec2 kUvs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  Vec3 area;
  for (size_t i = 2; i < corners.size(); ++i)
    area += Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
  // A face without area has no normal, and the division below would be by zero.
  if (area == kZero) return *this;
  const uint32_t first = mesh_.positions.size();
  for (uint32_t i = 0; i < corners.size(); ++i) {
    AddVertex(corners[i], area / Length(area), kUvs[i % 4], color);
    if (i >= 2) mesh_.indices.insert(mesh_.indices.end(), {first, first + i - 1, first + i});
  }
  return *this;
}

void MeshBuilder::FaceAwayFrom(Vec3 inside, std::vector<Vec3> corners, Color color) {
  // Judges by the first three corners, so these must not lie on one line. `inside` can be any
  // point behind the face.
  if (Dot(Cross(corners[1] - corners[0], corners[2] - corners[0]), corners[0] - inside) < 0) {
    std::ranges::reverse(corners);
  }
  Face(corners, color);
}

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, Color color) {
  const Vec3 corners[] = {a, b, c};
  return Face(corners, color);
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
  const Vec3 corners[] = {a, b, c, d};
  return Face(corners, color);
}

MeshBuilder& MeshBuilder::Panel(Vec3 center, Vec2 size, Color color, Quat rotation) {
  const Vec3 x = rotation * kRight * (size.x / 2), y = rotation * kUp * (size.y / 2);
  return Quad(center - x - y, center - x + y, center + x + y, center + x - y, color);
}

MeshBuilder& MeshBuilder::Tiles(Vec3 center, Vec2 size, float tile, Color even, Color odd) {
  // The tiles stretch to fill the size exactly: 10 metres with a tile of 3 gives 3 columns of 3.33
  // metres.
  const int columns = std::max(1, RoundToInt(size.x / tile)), rows = std::max(1, RoundToInt(size.y / tile));
  const auto corner = [&](float x, float z) {
    return center + Vec3{size.x * (x / columns - 0.5f), 0, size.y * (z / rows - 0.5f)};
  };
  for (int z = 0; z < rows; ++z) {
    for (int x = 0; x < columns; ++x) {
      Quad(corner(x, z), corner(x, z + 1), corner(x + 1, z + 1), corner(x + 1, z), (x + z) % 2 ? odd : even);
    }
  }
  return *this;
}

MeshBuilder& MeshBuilder::Box(Vec3 center, Vec3 size, Color color, Quat rotation) {
  return BevelBox(center, size, 0, color, rotation);
}

MeshBuilder& MeshBuilder::BevelBox(Vec3 center, Vec3 size, float bevel, Color color, Quat rotation) {
  // The corner with signs `s`, as it lies on the face across `axis`.
  const auto corner = [&](Vec3 s, int axis) {
    // With size 1 and bevel 0.1, the corner (1, 1, 1) on the x face lies at (0.5, 0.4, 0.4). The
    // bevel has to stay below half the shortest side, or the corners cross over.
    Vec3 local = s * (size / 2.0f - bevel);
    local[axis] += s[axis] * bevel;
    return center + rotation * local;
  };
  for (int a = 0; a < 3; ++a) {
    const int b = (a + 1) % 3, c = (a + 2) % 3;
    const auto at = [&](float sa, float sb, float sc, int axis) {
      Vec3 s;
      s[a] = sa, s[b] = sb, s[c] = sc;
      return corner(s, axis);
    };
    for (const float s : kSigns) {
      FaceAwayFrom(center, {at(s, -1, -1, a), at(s, -1, 1, a), at(s, 1, 1, a), at(s, 1, -1, a)}, color);
      // A plain box is done after its six faces; the strips along the edges follow just for a real
      // bevel.
      if (bevel <= 0) continue;
      for (const float t : kSigns) {
        FaceAwayFrom(center, {at(s, t, -1, a), at(s, t, 1, a), at(s, t, 1, b), at(s, t, -1, b)}, color);
        // One axis is enough for the eight corner triangles; the other two would make them again.
        if (a != 0) continue;
        for (const float u : kSigns)
          FaceAwayFrom(center, {at(s, t, u, a), at(s, t, u, b), at(s, t, u, c)}, color);
      }
    }
  }
  return *this;
}

MeshBuilder& MeshBuilder::Beam(Vec3 from, Vec3 to, float thickness, Color color) {
  return Box((from + to) / 2.0f, {thickness, thickness, Distance(from, to)}, color, LookRotation(to - from));
}

MeshBuilder& MeshBuilder::Wedge(Vec3 center, Vec3 size, Color color, Quat rotation) {
  const auto at = [&](float x, float y, float z) {
    return center + rotation * (Vec3{x, y, z} * size / 2.0f);
  };
  // The box's centre lies on the slope itself and could not tell its two sides apart, so this
  // point sits below it.
  const Vec3 inside = at(0, -0.5f, 0.5f);
  for (const float x : kSigns) FaceAwayFrom(inside, {at(x, -1, -1), at(x, 1, 1), at(x, -1, 1)}, color);
  FaceAwayFrom(inside, {at(-1, -1, -1), at(-1, 1, 1), at(1, 1, 1), at(1, -1, -1)}, color);
  FaceAwayFrom(inside, {at(-1, -1, 1), at(-1, 1, 1), at(1, 1, 1), at(1, -1, 1)}, color);
  FaceAwayFrom(inside, {at(-1, -1, -1), at(-1, -1, 1), at(1, -1, 1), at(1, -1, -1)}, color);
  return *this;
}

MeshBuilder& MeshBuilder::Prism(const std::vector<Vec2>& outline, float depth, Color color, Vec3 center) {
  std::vector<Vec3> front, back;
  for (const Vec2 point : outline) {
    front.push_back(center + Vec3(point, -depth / 2));
    back.push_back(center + Vec3(point, depth / 2));
  }
  for (size_t i = 0; i < outline.size(); ++i) {
    const size_t next = (i + 1) % outline.size();
    Quad(front[i], back[i], back[next], front[next], color);
  }
  // Turns the back to face the other way. It has to wait until the sides are done, as they pair
  // front and back corners by index.
  std::ranges::reverse(back);
  return Face(front, color).Face(back, color);
}

MeshBuilder& MeshBuilder::Lathe(Vec3 origin, Vec3 axis, const std::vector<Vec2>& profile, Color color,
                                int sides) {
  const Quat turn = FromToRotation(kUp, axis);
  const auto swept = [&](Vec2 point, int side) {
    // The last side lands exactly on the first, but has its own vertices, because its u is 1
    // instead of 0.
    const float angle = 2 * kPi * (side % sides) / sides;
    return turn * Vec3{point.x * std::cos(angle), point.y, point.x * std::sin(angle)};
  };
  const uint32_t first = mesh_.positions.size();
  for (size_t i = 0; i < profile.size(); ++i) {
    for (int side = 0; side <= sides && !faceted_; ++side) {
      const Vec2 uv{static_cast<float>(side) / sides, static_cast<float>(i) / (profile.size() - 1)};
      AddVertex(origin + swept(profile[i], side), swept(ProfileNormal(profile, i), side), uv, color);
    }
    // A repeated point has no band to fill, yet its ring of vertices is already added, which keeps
    // the index sums below right.
    if (i == 0 || profile[i] == profile[i - 1]) continue;
    const Vec2 low = profile[i - 1], high = profile[i];
    for (int side = 0; side < sides; ++side) {
      if (faceted_) {
        Quad(origin + swept(low, side), origin + swept(high, side), origin + swept(high, side + 1),
             origin + swept(low, side + 1), color);
        continue;
      }
      // Each ring has sides + 1 vertices: with 10 sides, side 3 of the first band has a = first +
      // 3 and b = first + 14.
      const uint32_t a = first + (i - 1) * (sides + 1) + side, b = a + sides + 1;
      // At a pole one of the two triangles collapses and is left out. The small threshold is there
      // because the cosine of 90 degrees is not exactly 0 in floats.
      if (high.x > 1e-6f) mesh_.indices.insert(mesh_.indices.end(), {a, b, b + 1});
      if (low.x > 1e-6f) mesh_.indices.insert(mesh_.indices.end(), {a, b + 1, a + 1});
    }
  }
  return *this;
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 from, Vec3 to, float radius, Color color, int sides) {
  return Cone(from, to, radius, radius, color, sides);
}

MeshBuilder& MeshBuilder::Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, Color color, int sides) {
  const float length = Distance(from, to);
  const Vec2 low{fromRadius, 0}, high{toRadius, length};
  // The doubled points give sharp rims between the wall and the flat ends. With a `toRadius` of 0
  // the top points coincide, and the end cap is skipped.
  return Lathe(from, to - from, {{0, 0}, low, low, high, high, {0, length}}, color, sides);
}

MeshBuilder& MeshBuilder::Capsule(Vec3 from, Vec3 to, float radius, Color color, int sides) {
  std::vector<Vec2> profile;
  AppendArc(profile, {0, 0}, radius, -90, 0, std::max(2, sides / 4));
  // The wall is the band between the two arcs, so the whole capsule is the distance plus two radii
  // long.
  AppendArc(profile, {0, Distance(from, to)}, radius, 0, 90, std::max(2, sides / 4));
  return Lathe(from, to - from, profile, color, sides);
}

MeshBuilder& MeshBuilder::Ball(Vec3 center, float radius, Color color, int sides) {
  return Ball(center, Vec3(radius), color, sides);
}

MeshBuilder& MeshBuilder::Ball(Vec3 center, Vec3 radii, Color color, int sides) {
  const Pose frame = frame_;
  const Vec3 scale = scale_;
  std::vector<Vec2> profile;
  AppendArc(profile, {0, 0}, 1, -90, 90, std::max(3, (sides + 2) / 2));
  // Sweeps a unit ball and leaves the radii to the scale, so AddVertex also corrects the normals
  // of an ellipsoid. The centre is scaled by hand, since the frame knows no scale, and the
  // caller's frame is put back afterwards.
  At(frame.TransformPoint(center * scale), frame.rotation, scale * radii);
  return Lathe(kZero, kUp, profile, color, sides).At(frame.position, frame.rotation, scale);
}

MeshBuilder& MeshBuilder::Ring(Vec3 center, Vec3 axis, float radius, float thickness, Color color,
                               int sides) {
  std::vector<Vec2> profile;
  // The tube is a hexagon in section. Radius 1 and thickness 0.2 reach from 0.9 to 1.1 from the
  // axis.
  AppendArc(profile, {radius, 0}, thickness / 2, -180, 180, 6);
  return Lathe(center, axis, profile, color, sides);
}

MeshBuilder& MeshBuilder::Add(const Mesh& other) {
  const auto count = static_cast<uint32_t>(other.indices.size());
  mesh_.Append(other, {0, count}, MakeMatrix(frame_.position, frame_.rotation, scale_));
  return *this;
}

MeshPtr MeshBuilder::Build(std::string name) {
  // A copy, so clearing the builder leaves the returned mesh as it is.
  auto mesh = std::make_shared<Mesh>(mesh_);
  mesh->name = std::move(name);
  mesh->MarkChanged();
  mesh_.Clear();
  return mesh;
}

}  // namespace content
