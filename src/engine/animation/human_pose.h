#pragma once

#include <array>

#include "engine/animation/skeleton.h"
#include "engine/math/rotation.h"

namespace engine {

// A pose of the skeleton. Positions and `Locate` are in the root's frame. It starts at rest.
struct HumanPose {
  Vec3 hips = RestPosition(Bone::Hips);
  std::array<Quat, kBoneCount> rotations;  // Each from its parent.

  Quat& operator[](Bone bone) { return rotations[Index(bone)]; }
  const Quat& operator[](Bone bone) const { return rotations[Index(bone)]; }

  Pose Locate(Bone bone) const;
  void Orient(Bone bone, Quat rotation);  // Gives a bone this rotation in the root's frame.
  void BlendTowards(const HumanPose& other, float weight);
  HumanPose Mirrored() const;
};

inline Vec3 Mirrored(Vec3 v) { return {-v.x, v.y, v.z}; }
inline Quat Mirrored(Quat q) { return {q.w, q.x, -q.y, -q.z}; }

// The thigh, shin and foot, or the upper arm, forearm and hand.
struct LimbChain {
  Bone upper, lower, end;
  Vec3 hinge;  // A positive turn of the lower bone about it bends the joint the natural way.
  float upperLength, lowerLength;

  float length() const { return upperLength + lowerLength; }
};

const LimbChain& ChainOf(Limb limb);

// Two-bone IK. Brings the wrist or ankle as near to `target` as it goes, and keeps the way it faces.
void Reach(HumanPose& pose, Limb limb, Vec3 target);
// Swings the elbow or knee round to point along `direction`, without moving the wrist or ankle.
void PointJoint(HumanPose& pose, Limb limb, Vec3 direction);

// The turn, no larger than a neck allows, that makes a head facing along `facing` look along `wanted`.
Quat HeadTurn(Vec3 facing, Vec3 wanted, float weight);

}  // namespace engine
