/*
 * Answers questions about the skeleton from one constant table, looked up by a bone's number. The
 * table holds positions from the root, and offsets from the parent are worked out on demand, so
 * moving one bone there also changes the offsets of its children. AddSkeleton walks the same table
 * to build the scene objects.
 */
#include "engine/animation/skeleton.h"

#include "engine/scene/component.h"

namespace engine {
namespace {

struct BoneInfo {
  std::string_view name;
  Bone parent;
  Bone opposite;
  Vec3 rest;
};

using enum Bone;

// Rows must keep the enumerators' order, since a bone's number is its row. Left is negative x, and
// a bone on the midline is its own opposite.
constexpr BoneInfo kBones[kBoneCount] = {
    {"Hips", Hips, Hips, {0, 0.97f, 0}},
    {"Spine", Hips, Spine, {0, 1.07f, 0}},
    {"Chest", Spine, Chest, {0, 1.24f, 0}},
    {"Neck", Chest, Neck, {0, 1.47f, 0}},
    {"Head", Neck, Head, {0, 1.55f, 0}},
    {"LeftShoulder", Chest, RightShoulder, {-0.04f, 1.42f, 0}},
    {"LeftUpperArm", LeftShoulder, RightUpperArm, {-0.19f, 1.42f, 0}},
    {"LeftLowerArm", LeftUpperArm, RightLowerArm, {-0.395f, 1.215f, 0}},
    {"LeftHand", LeftLowerArm, RightHand, {-0.585f, 1.025f, 0}},
    {"LeftFingers", LeftHand, RightFingers, {-0.65f, 0.96f, 0}},
    {"RightShoulder", Chest, LeftShoulder, {0.04f, 1.42f, 0}},
    {"RightUpperArm", RightShoulder, LeftUpperArm, {0.19f, 1.42f, 0}},
    {"RightLowerArm", RightUpperArm, LeftLowerArm, {0.395f, 1.215f, 0}},
    {"RightHand", RightLowerArm, LeftHand, {0.585f, 1.025f, 0}},
    {"RightFingers", RightHand, LeftFingers, {0.65f, 0.96f, 0}},
    {"LeftUpperLeg", Hips, RightUpperLeg, {-0.095f, 0.93f, 0}},
    {"LeftLowerLeg", LeftUpperLeg, RightLowerLeg, {-0.095f, 0.51f, 0}},
    {"LeftFoot", LeftLowerLeg, RightFoot, {-0.095f, kAnkleHeight, 0}},
    {"LeftToes", LeftFoot, RightToes, {-0.095f, 0.025f, 0.13f}},
    {"RightUpperLeg", Hips, LeftUpperLeg, {0.095f, 0.93f, 0}},
    {"RightLowerLeg", RightUpperLeg, LeftLowerLeg, {0.095f, 0.51f, 0}},
    {"RightFoot", RightLowerLeg, LeftFoot, {0.095f, kAnkleHeight, 0}},
    {"RightToes", RightFoot, LeftToes, {0.095f, 0.025f, 0.13f}},
};

}  // namespace

std::string_view BoneName(Bone bone) { return kBones[Index(bone)].name; }
Bone ParentOf(Bone bone) { return kBones[Index(bone)].parent; }
Bone Opposite(Bone bone) { return kBones[Index(bone)].opposite; }
Vec3 RestPosition(Bone bone) { return kBones[Index(bone)].rest; }
// The hips are their own parent, so without the special case their offset would be zero and not
// 0.97 up. The left foot gets 0.09 - 0.51 = -0.42 in y.
Vec3 RestOffset(Bone bone) {
  return RestPosition(bone) - (bone == Hips ? kZero : RestPosition(ParentOf(bone)));
}

Bone EndBone(Limb limb) {
  constexpr Bone kEnds[] = {LeftFoot, RightFoot, LeftHand, RightHand};
  return kEnds[Index(limb)];
}

// The operands swap between the hands because the arms mirror each other; either way the product
// points down and towards the body. On the left, knuckles at (-0.065, -0.065, 0) give a palmward
// of about (0.71, -0.71, 0).
Vec3 RestGrip(Limb hand) {
  const Vec3 knuckles = RestOffset(IsLeft(hand) ? LeftFingers : RightFingers);
  const Vec3 palmward = Normalized(IsLeft(hand) ? Cross(kForward, knuckles) : Cross(knuckles, kForward));
  return knuckles + palmward * kFingerRadius;
}

SceneObject& AddSkeleton(SceneObject& parent) {
  SceneObject* objects[kBoneCount] = {};
  for (int i = 0; i < kBoneCount; ++i) {
    const Bone bone = static_cast<Bone>(i);
    // The parent's object exists by now, as parents have lower numbers than their children.
    SceneObject& above = bone == Hips ? parent : *objects[Index(ParentOf(bone))];
    objects[i] = &above.AddChild(std::string(BoneName(bone)), RestOffset(bone));
  }
  return *objects[0];
}

}  // namespace engine
