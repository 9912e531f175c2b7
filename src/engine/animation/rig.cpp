/*
 * Ties a pose to the scene: Bind finds the bone objects by name, Write copies a pose to them, and
 * IkGoals bends a pose toward goals given in world space. Apply changes only the HumanPose, so it
 * must run before Write for its result to show.
 */
#include "engine/animation/rig.h"

namespace engine {

bool Rig::Bind(const SceneObject& owner, const Avatar* avatar) {
  // Once the hips are found the search is over for good; until then, each call tries again.
  if (bones_[0]) return true;
  const SceneObject* body = avatar && !avatar->body.empty() ? owner.FindChild(avatar->body).get() : &owner;
  if (!body) return false;
  for (int i = 0; i < kBoneCount; ++i) {
    const Bone wanted = static_cast<Bone>(i);
    // Relies on parents coming before children in the Bone enum. A missing bone leaves those below
    // it null as well, but only missing hips make Bind fail.
    const SceneObject* above = wanted == Bone::Hips ? body : bone(ParentOf(wanted)).get();
    bones_[i] = above ? above->FindChild(BoneName(wanted)) : nullptr;
  }
  return static_cast<bool>(bones_[0]);
}

void Rig::Write(const HumanPose& pose) const {
  for (int i = 0; i < kBoneCount; ++i) {
    // Only the hips take their place from the pose. The others stay at their rest offsets, so
    // limbs keep their lengths.
    if (bones_[i])
      bones_[i]->SetLocalPose({i == 0 ? pose.hips : RestOffset(static_cast<Bone>(i)), pose.rotations[i]});
  }
}

void IkGoals::ClearWeights() {
  for (Goal& goal : limbs) goal.positionWeight = goal.rotationWeight = 0;
  lookAtWeight = 0;
}

void IkGoals::Apply(const SceneObject& body, HumanPose& pose) const {
  for (const Limb limb : kLimbs) {
    const Goal& goal = limbs[Index(limb)];
    if (goal.positionWeight == 0 && goal.rotationWeight == 0) continue;
    // Taken before Reach, so that both weights blend from the animated place and rotation. At
    // position weight 0 the target is where the end already is.
    const Pose end = pose.Locate(EndBone(limb));
    Reach(pose, limb,
          Lerp(end.position, body.InverseTransformPoint(goal.place.position), goal.positionWeight));
    pose.Orient(EndBone(limb),
                Slerp(end.rotation, Inverse(body.rotation()) * goal.place.rotation, goal.rotationWeight));
  }
  if (lookAtWeight == 0) return;
  const Pose head = pose.Locate(Bone::Head);
  const Vec3 wanted = body.InverseTransformPoint(lookAt) - head.position;
  pose.Orient(Bone::Head, HeadTurn(head.rotation * kForward, wanted, lookAtWeight) * head.rotation);
}

}  // namespace engine
