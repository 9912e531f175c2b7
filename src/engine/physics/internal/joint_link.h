#pragma once

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <memory>

#include "engine/physics/internal/actor.h"
#include "engine/physics/joint.h"

namespace engine {

// An enabled joint. It has a constraint only while physics moves one of its two bodies.
struct JointLink {
  void BuildConstraint(Actor& own, Actor& connected);
  // Closes what the solver left open, so that no blow stretches a limb.
  void CloseGap() const;

  Ref<Joint> joint;
  Ref<RigidBody> body;
  std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
};

}  // namespace engine
