/*
 * Builds what the x-ray shows: a skeleton and a set of veins that move with a body, and a glowing
 * backdrop. Shapes are modelled in the body's rest pose, gathered in a MeshBuilder and handed to
 * RigidSkin one bone at a time. Finish then adds the bind poses that let the mesh be posed.
 */
#include "content/art/club/insides.h"

#include "content/art/mesh_builder.h"
#include "content/art/painter.h"
#include "engine/animation/skeleton.h"

namespace content::insides {
namespace {

using enum Bone;

constexpr Bone kLongBones[] = {
    Spine,         Chest,         Neck,         Head,         LeftLowerArm,  LeftHand,     LeftFingers,
    RightLowerArm, RightHand,     RightFingers, LeftUpperArm, RightUpperArm, LeftLowerLeg, LeftFoot,
    LeftToes,      RightLowerLeg, RightFoot,    RightToes};  // Each named by the joint at its end.

// Gathers shapes that each follow one bone.
class RigidSkin {
 public:
  // Relies on Build emptying the builder, as callers reuse it for the next bone. Resizing fills in
  // just the vertices that were appended now, so earlier ones keep their bone.
  void Bind(Bone bone, MeshBuilder& shapes) {
    const MeshPtr part = shapes.Build();
    mesh_->Append(*part, part->subMesh(0), {});
    mesh_->skin.resize(mesh_->positions.size(), {{static_cast<uint8_t>(Index(bone))}});
  }

  // To be called once, after the last Bind: a second call would append another set of bind poses.
  // Bones are unrotated at rest, so undoing their position is enough.
  MeshPtr Finish() {
    for (int i = 0; i < kBoneCount; ++i)
      mesh_->bindPoses.push_back(MakeMatrix(-RestPosition(static_cast<Bone>(i)), kIdentity, kOne));
    return mesh_;
  }

 private:
  std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>();
};

}  // namespace

MeshPtr Skeleton() {
  constexpr Color kHollow = Rgb(0x06203F);
  RigidSkin skin;
  MeshBuilder shapes;
  for (const Bone end : kLongBones) {
    const Vec3 from = RestPosition(ParentOf(end));
    skin.Bind(ParentOf(end),
              shapes.Cylinder(from, RestPosition(end), 0.018f, kWhite, 5).Ball(from, 0.032f, kWhite, 6));
  }
  // Ribs, widest at the second: the radii are 0.118, 0.13, 0.118 and 0.106.
  for (int i = 0; i < 4; ++i) {
    shapes.At({0, 1.39f - 0.06f * i, 0.02f}, Euler(18, 0, 0), {1, 1, 0.65f})
        .Ring(kZero, kUp, 0.13f - 0.012f * std::abs(i - 1), 0.022f, kWhite, 8);
  }
  skin.Bind(Chest, shapes);
  // At() without arguments drops the ribs' tilt and squash, which would otherwise distort the
  // skull.
  shapes.At().Ball({0, 1.68f, 0.01f}, 0.095f, kWhite).Box({0, 1.585f, 0.045f}, {0.09f, 0.06f, 0.09f}, kWhite);
  for (const float x : {-0.038f, 0.038f}) shapes.Ball({x, 1.67f, 0.082f}, 0.026f, kHollow, 6);
  skin.Bind(Head, shapes.Box({0, 1.585f, 0.09f}, {0.07f, 0.008f, 0.01f}, kHollow));
  for (const float x : {-0.07f, 0.07f}) shapes.Ball({x, 0.99f, 0}, {0.07f, 0.055f, 0.03f}, kWhite, 6);
  skin.Bind(Hips, shapes);
  return skin.Finish();
}

MeshPtr Veins() {
  RigidSkin skin;
  MeshBuilder shapes;
  for (const Bone end : kLongBones) {
    const Vec3 from = RestPosition(ParentOf(end)), to = RestPosition(end);
    for (const float side : {-1.0f, 1.0f}) {
      // The two vessels bow to opposite sides at different points, 35% and 65% along the bone, so
      // they do not look like mirror images.
      const Vec3 bend = Lerp(from, to, 0.5f + 0.15f * side) + Vec3{0.035f * side, 0, 0.03f};
      const Color blood = side > 0 ? Rgb(0xFF4560) : Rgb(0x4585FF);
      shapes.Beam(from, bend, 0.008f, blood).Beam(bend, to, 0.008f, blood);
    }
    skin.Bind(ParentOf(end), shapes);
  }
  skin.Bind(Chest, shapes.Ball({-0.04f, 1.32f, 0.05f}, 0.04f, Rgb(0xFF4560), 6));
  return skin.Finish();
}

TexturePtr Scan() { return Painter("Scan", 32, 32).Glow({0.5f, 0.5f}, 0.5f, Rgb(0x2FB8FF, 0.55f)).Finish(); }

}  // namespace content::insides
