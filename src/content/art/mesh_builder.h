#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/render/mesh.h"
#include "game/component.h"

namespace content {

// Gathers vertex-coloured shapes into one mesh. Faces are flat; round shapes are smooth unless faceted.
class MeshBuilder {
 public:
  // Places, turns and scales every shape that follows. At() goes back to the origin.
  MeshBuilder& At(Vec3 position = kZero, Quat rotation = kIdentity, Vec3 scale = kOne);
  MeshBuilder& Faceted(bool faceted = true);

  // A convex face, clockwise seen from its front.
  MeshBuilder& Face(std::span<const Vec3> corners, Color color);
  MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c, Color color);
  MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color);  // uv (0,0), (0,1), (1,1), (1,0).
  // A rectangle that reads the right way when seen along +z, once turned by `rotation`.
  MeshBuilder& Panel(Vec3 center, Vec2 size, Color color, Quat rotation = kIdentity);
  // A level chequerboard of about `tile` metres a square.
  MeshBuilder& Tiles(Vec3 center, Vec2 size, float tile, Color even, Color odd);

  MeshBuilder& Box(Vec3 center, Vec3 size, Color color, Quat rotation = kIdentity);  // 12 triangles.
  // With its edges cut off, which catches the light. 44 triangles.
  MeshBuilder& BevelBox(Vec3 center, Vec3 size, float bevel, Color color, Quat rotation = kIdentity);
  MeshBuilder& Beam(Vec3 from, Vec3 to, float thickness, Color color);
  // Half a box: its top rises along +z.
  MeshBuilder& Wedge(Vec3 center, Vec3 size, Color color, Quat rotation = kIdentity);
  // A convex outline in x and y, clockwise, given a thickness along z.
  MeshBuilder& Prism(const std::vector<Vec2>& outline, float depth, Color color, Vec3 center = kZero);

  // Turns (radius, distance along `axis`) points about the axis; the outside lies to the right of the
  // profile's way. A repeated point makes a crease.
  MeshBuilder& Lathe(Vec3 origin, Vec3 axis, const std::vector<Vec2>& profile, Color color, int sides = 10);
  MeshBuilder& Cylinder(Vec3 from, Vec3 to, float radius, Color color, int sides = 10);
  MeshBuilder& Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, Color color, int sides = 10);
  MeshBuilder& Capsule(Vec3 from, Vec3 to, float radius, Color color, int sides = 8);  // The ends' centres.
  MeshBuilder& Ball(Vec3 center, float radius, Color color, int sides = 10);
  MeshBuilder& Ball(Vec3 center, Vec3 radii, Color color, int sides = 10);
  MeshBuilder& Ring(Vec3 center, Vec3 axis, float radius, float thickness, Color color, int sides = 14);

  MeshBuilder& Add(const Mesh& other);
  MeshPtr Build(std::string name = {});  // Leaves the builder empty.

 private:
  uint32_t AddVertex(Vec3 position, Vec3 normal, Vec2 uv, Color color);
  void FaceAwayFrom(Vec3 inside, std::vector<Vec3> corners, Color color);

  Mesh mesh_;
  Pose frame_;
  Vec3 scale_ = kOne;
  bool faceted_ = false;
};

}  // namespace content
