#pragma once

#include <array>

#include "engine/animation/human_pose.h"
#include "engine/scene/component.h"

namespace engine {

// The bone objects that an animator drives.
class Rig {
 public:
  // Finds them, unless it has them already. False when the object holds no skeleton.
  bool Bind(const SceneObject& owner, const Avatar* avatar);
  Ref<SceneObject> bone(Bone bone) const { return bones_[Index(bone)]; }
  void Write(const HumanPose& pose) const;

 private:
  std::array<Ref<SceneObject>, kBoneCount> bones_;
};

// What the IK handlers ask for, in the world.
struct IkGoals {
  struct Goal {
    Pose place;
    float positionWeight = 0;
    float rotationWeight = 0;
  };

  void ClearWeights();
  void Apply(const SceneObject& body, HumanPose& pose) const;

  std::array<Goal, kLimbCount> limbs;
  Vec3 lookAt;
  float lookAtWeight = 0;
};

}  // namespace engine
