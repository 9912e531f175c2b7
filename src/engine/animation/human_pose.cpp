/*
 * Does the geometry of a pose: places bones by walking up to the hips, blends and mirrors whole
 * poses, and bends limbs toward targets. Rotations are stored relative to the parent, so a change
 * to one bone carries everything below it along; Reach and PointJoint therefore put the end bone's
 * rotation back last.
 */
#include "engine/animation/human_pose.h"

namespace engine {
namespace {

constexpr float kMostHeadTurn = 70;

// Cheaper than a spherical blend, and as good between the poses of a body.
Quat Mix(Quat a, Quat b, float weight) {
  // A quaternion and its negative are the same rotation; flipping the sign takes the shorter way
  // between them.
  return Normalized(a * (1 - weight) + b * (glm::dot(a, b) < 0 ? -weight : weight));
}

LimbChain MakeChain(Limb limb) {
  const Bone end = EndBone(limb);
  const Bone lower = ParentOf(end);
  const Vec3 hinge = Normalized(Cross(RestOffset(lower), IsHand(limb) ? kForward : kBack));
  // A rest offset runs from the parent, so the lower bone's offset measures the upper bone, and
  // the end's offset the lower bone.
  return {ParentOf(lower), lower, end, hinge, Length(RestOffset(lower)), Length(RestOffset(end))};
}

// The turn of the elbow or knee, in degrees, that puts the limb's two ends this far apart.
float BendFor(const LimbChain& chain, float distance) {
  const float a = chain.upperLength, b = chain.lowerLength;
  // The law of cosines, for the turn away from straight. With both lengths 1, a distance of 2
  // gives 0 degrees and the root of 2 gives 90. The clamp leaves the limb straight for a target
  // out of reach and stops the fold at about 166 degrees.
  return std::acos(Clamp((distance * distance - a * a - b * b) / (2 * a * b), -0.97f, 1)) * kRadToDeg;
}

}  // namespace

Pose HumanPose::Locate(Bone bone) const {
  if (bone == Bone::Hips) return {hips, (*this)[bone]};
  return Locate(ParentOf(bone)) * Pose{RestOffset(bone), (*this)[bone]};
}

void HumanPose::Orient(Bone bone, Quat rotation) {
  (*this)[bone] =
      bone == Bone::Hips ? rotation : Normalized(Inverse(Locate(ParentOf(bone)).rotation) * rotation);
}

void HumanPose::BlendTowards(const HumanPose& other, float weight) {
  hips = Lerp(hips, other.hips, weight);
  for (int i = 0; i < kBoneCount; ++i) rotations[i] = Mix(rotations[i], other.rotations[i], weight);
}

HumanPose HumanPose::Mirrored() const {
  HumanPose mirrored{engine::Mirrored(hips)};
  for (int i = 0; i < kBoneCount; ++i)
    mirrored[Opposite(static_cast<Bone>(i))] = engine::Mirrored(rotations[i]);
  return mirrored;
}

const LimbChain& ChainOf(Limb limb) {
  // Built on the first call. `kLimbs` must be in the order of Index(limb), or limbs would get each
  // other's chains.
  static const LimbChain kChains[] = {MakeChain(kLimbs[0]), MakeChain(kLimbs[1]), MakeChain(kLimbs[2]),
                                      MakeChain(kLimbs[3])};
  return kChains[Index(limb)];
}

void Reach(HumanPose& pose, Limb limb, Vec3 target) {
  const LimbChain& chain = ChainOf(limb);
  const Pose upper = pose.Locate(chain.upper);
  // Read before the joint bends, as the last line needs the way the end faced relative to the old
  // upper bone.
  const Quat endInUpper = pose[chain.lower] * pose[chain.end];
  const Vec3 wanted = upper.InverseTransformPoint(target);
  pose[chain.lower] = AngleAxis(BendFor(chain, Length(wanted)), chain.hinge);
  // Bending sets only the distance. This turns the bent limb, in the upper bone's own frame, so
  // that its end lies toward the target.
  const Quat swing =
      FromToRotation(RestOffset(chain.lower) + pose[chain.lower] * RestOffset(chain.end), wanted);
  pose[chain.upper] = Normalized(pose[chain.upper] * swing);
  pose[chain.end] = Normalized(Inverse(swing * pose[chain.lower]) * endInUpper);
}

void PointJoint(HumanPose& pose, Limb limb, Vec3 direction) {
  const LimbChain& chain = ChainOf(limb);
  const Pose upper = pose.Locate(chain.upper);
  const Pose end = pose.Locate(chain.end);
  const Vec3 axis = Normalized(end.position - upper.position);
  // Turning about the line from shoulder to wrist, or hip to ankle, leaves both ends in place, so
  // only the joint moves.
  const float swivel = SignedAngle(upper.rotation * chain.hinge, Cross(direction, axis), axis);
  pose.Orient(chain.upper, AngleAxis(swivel, axis) * upper.rotation);
  pose.Orient(chain.end, end.rotation);
}

Quat HeadTurn(Vec3 facing, Vec3 wanted, float weight) {
  // Interest fades as the target passes behind, or the head would whip from one shoulder to the other.
  const float interest = InverseLerp(170, 110, Angle(facing, wanted));
  // The limit comes before the fade. A target 140 degrees away gives a turn of 70 and an interest
  // of 0.5, so at weight 1 the head turns by 35.
  const Quat turn = RotateTowards(kIdentity, FromToRotation(facing, wanted), kMostHeadTurn);
  return Slerp(kIdentity, turn, weight * interest);
}

}  // namespace engine
