#pragma once

#include <string>
#include <string_view>

#include "engine/math/vector.h"

// The one humanoid skeleton, 1.8 m tall and facing +z. At rest every bone has no rotation, the legs are
// straight, and the arms are straight, 45 degrees below the horizontal, palms down and thumbs forward.
namespace engine {

class SceneObject;

// Parents come before their children. A bone's object bears its enumerator's name.
// clang-format off
enum class Bone {
  Hips, Spine, Chest, Neck, Head,
  LeftShoulder, LeftUpperArm, LeftLowerArm, LeftHand, LeftFingers,
  RightShoulder, RightUpperArm, RightLowerArm, RightHand, RightFingers,
  LeftUpperLeg, LeftLowerLeg, LeftFoot, LeftToes,
  RightUpperLeg, RightLowerLeg, RightFoot, RightToes,
};
// clang-format on
constexpr int kBoneCount = 23;

enum class Limb { LeftFoot, RightFoot, LeftHand, RightHand };
constexpr int kLimbCount = 4;
constexpr Limb kLimbs[] = {Limb::LeftFoot, Limb::RightFoot, Limb::LeftHand, Limb::RightHand};

// What a target match or a prediction is about. A hand is its bone, the body is the hips, and a foot is
// the sole under its ankle, so that a foot matched to a surface stands on it.
enum class AvatarTarget { Root, Body, LeftFoot, RightFoot, LeftHand, RightHand };

constexpr float kAnkleHeight = 0.09f;
constexpr float kHeadTop = 1.8f;
constexpr float kFingerLength = 0.09f;    // From the knuckles, where the finger bone starts.
constexpr float kFingerRadius = 0.0135f;  // At the knuckles.
constexpr float kHeelLength = 0.06f;      // Behind the ankle.
constexpr float kToeLength = 0.07f;       // From the ball of the foot, where the toe bone starts.

constexpr int Index(Bone bone) { return static_cast<int>(bone); }
constexpr int Index(Limb limb) { return static_cast<int>(limb); }
constexpr bool IsHand(Limb limb) { return limb >= Limb::LeftHand; }
constexpr bool IsLeft(Limb limb) { return Index(limb) % 2 == 0; }
constexpr Limb Opposite(Limb limb) { return static_cast<Limb>(Index(limb) ^ 1); }

std::string_view BoneName(Bone bone);
Bone ParentOf(Bone bone);  // The hips give themselves.
Bone Opposite(Bone bone);
Vec3 RestPosition(Bone bone);  // From the root, which is on the floor between the feet.
Vec3 RestOffset(Bone bone);    // From the parent.
Bone EndBone(Limb limb);
// Where a closed hand holds an edge or a bar, from its wrist at rest: on the palm side of the knuckles.
Vec3 RestGrip(Limb hand);

// Creates the bones at rest and returns the hips. `parent` must stand where the animator's object does.
SceneObject& AddSkeleton(SceneObject& parent);

// Says which skeleton an animator drives when its object holds several.
struct Avatar {
  std::string body;  // The name of the object below the animator's that holds the hips; empty for any.
};

}  // namespace engine
