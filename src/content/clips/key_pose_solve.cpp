/*
 * Turns a KeyPose into the joint rotations of a HumanPose, working in the root's frame. Solve sets
 * the trunk, then the collarbones, then moves the hips until the placed limbs can reach, and poses
 * the limbs last, because each step measures from joints that the earlier ones move. EndOf gives
 * the wrist or ankle to aim at.
 */
#include "content/clips/key_pose.h"

namespace content {
namespace {

constexpr float kFullestReach = 0.995f;  // Of a limb's length: a locked joint pops.
constexpr float kMostShrug = 30;

float OutwardOf(Limb limb) { return IsLeft(limb) ? -1.0f : 1.0f; }
Bone TipOf(Limb limb) { return static_cast<Bone>(Index(EndBone(limb)) + 1); }
Bone BaseOf(Limb limb) { return IsHand(limb) ? Bone::Chest : Bone::Hips; }

// The collarbone rises with an arm lifted above the level, and follows one that reaches forward.
void Shrug(Limb limb, Vec3 armInChest, HumanPose& pose) {
  // Level, y = 0 gives SmoothStep(0.2), about 0.1, so 3 degrees; straight overhead gives the full
  // 30.
  const float lift = kMostShrug * SmoothStep(armInChest.y * 0.8f + 0.2f);
  pose[ParentOf(ChainOf(limb).upper)] = Euler(0, -8 * armInChest.z * OutwardOf(limb), lift * OutwardOf(limb));
}

// The way that an elbow or knee takes when the limb swings there from hanging. Both are in the base's frame.
Vec3 NaturalJoint(Limb limb, Vec3 along) {
  // Forward for a limb that hangs, so knees point ahead and elbows back. For an arm held out ahead
  // it is up, and the elbow drops.
  const Vec3 ahead = Cross(along, kRight);
  const Vec3 out = kRight * OutwardOf(limb);
  return IsHand(limb) ? out * 0.55f - ahead + Vec3(0, -0.15f, -0.25f) : ahead + out * 0.12f + kForward * 0.1f;
}

}  // namespace

Vec3 EndOf(Limb limb, Vec3 place, float heelLift, float heading) {
  if (IsHand(limb)) return place;
  const Vec3 ankle = kUp * kAnkleHeight;
  // A lifted heel turns the foot about the toe joint, otherwise about the heel; at 0 degrees the
  // pivot cancels out.
  const Vec3 pivot = heelLift > 0 ? ankle + RestOffset(Bone::LeftToes) : kBack * kHeelLength;
  return place + Yaw(heading) * (pivot + AngleAxis(heelLift, kRight) * (ankle - pivot));
}

void DrawHips(HumanPose& pose, const std::array<Hold, kLimbCount>& holds) {
  constexpr int kPasses = 4;
  // Drawing the hips toward one limb may pull another out of reach, hence several passes. A limb
  // within reach adds nothing.
  for (int pass = 0; pass < kPasses; ++pass) {
    for (const Limb limb : kLimbs) {
      const Hold& hold = holds[Index(limb)];
      if (hold.weight < 0.999f) continue;
      const Vec3 way = hold.end - pose.Locate(ChainOf(limb).upper).position;
      pose.hips += way - ClampLength(way, ChainOf(limb).length() * kFullestReach);
    }
  }
}

HumanPose KeyPose::Solve() const {
  HumanPose pose{hips_};
  pose[Bone::Hips] = pelvis_;
  pose[Bone::Spine] = pose[Bone::Chest] = Slerp(kIdentity, spine_, 0.5f);
  pose[Bone::Neck] = pose[Bone::Head] = Slerp(kIdentity, head_, 0.5f);

  std::array<Hold, kLimbCount> holds;
  for (const Limb which : kLimbs) {
    const LimbPose& own = limb(which);
    const Vec3 end = root().InverseTransformPoint(EndOf(which, own.place, own.heelLift, own.heading));
    holds[Index(which)] = {end, own.placed ? 1.0f : 0};
    if (!IsHand(which)) continue;
    const LimbChain& arm = ChainOf(which);
    const Vec3 along = own.placed ? pose.Locate(arm.upper).InverseTransformPoint(end) / arm.length()
                                  : own.swing * Normalized(RestOffset(arm.lower));
    // Has to come before DrawHips, which measures the reach from the shoulder that this moves.
    Shrug(which, ClampLength(along, 1), pose);
  }
  DrawHips(pose, holds);
  for (const Limb which : kLimbs) PoseLimb(which, pose);
  return pose;
}

void KeyPose::PoseLimb(Limb which, HumanPose& pose) const {
  const LimbPose& own = limb(which);
  const LimbChain& chain = ChainOf(which);
  const Quat base = pose.Locate(BaseOf(which)).rotation;
  const Quat toRoot = Yaw(-yaw_);
  pose.Orient(chain.upper, base * own.swing);
  pose[chain.lower] = AngleAxis(own.bend, chain.hinge);
  if (own.placed) {
    const Vec3 end = root().InverseTransformPoint(EndOf(which, own.place, own.heelLift, own.heading));
    const Vec3 along = Normalized(end - pose.Locate(chain.upper).position);
    // A knee faces halfway between hips and foot: hips at 0 and a foot at 40 give 20.
    const Quat frame = IsHand(which) ? base : Slerp(base, Yaw(own.heading - yaw_), 0.5f);
    Reach(pose, which, end);
    PointJoint(pose, which,
               IsZero(own.joint) ? frame * NaturalJoint(which, Inverse(frame) * along) : toRoot * own.joint);
  }
  pose[chain.end] = own.end;
  if (own.facing) pose.Orient(chain.end, toRoot * *own.facing);
  // Toes bend back as far as the heel rises, up to 60 degrees, which keeps them flat on the floor.
  pose[TipOf(which)] = IsHand(which) ? AngleAxis(-own.curl * kShutFist * OutwardOf(which), kForward)
                                     : AngleAxis(-Clamp(own.heelLift, 0, 60), kRight);
}

}  // namespace content
