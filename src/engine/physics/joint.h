#pragma once

#include <optional>

#include "engine/physics/rigid_body.h"

namespace engine {

// Pins its object's rigid body to another and limits how it turns. The limits count from the pose that
// the two have when the joint is created; a pose already beyond them when physics takes over is kept.
class Joint : public Component {
 public:
  Ref<RigidBody> connectedBody;  // When empty, the nearest body above this object.
  Vec3 anchor;                   // Local.
  Vec3 swingAxis = kRight;       // Local. The main hinge: a knee's or an elbow's.
  Vec3 twistAxis = kUp;          // Local. Along the limb, at right angles to `swingAxis`.

  // Degrees. A swing of d is the turn AngleAxis(d, swingAxis).
  float minSwing = -45;
  float maxSwing = 45;
  float sideSwing = 20;  // Each way about the third axis. Above 75 it counts as 75.
  float twist = 20;      // Each way.

  // The body's rotation as the connected body sees it when all three angles are zero.
  Quat restRotation() const { return restRotation_.value_or(kIdentity); }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::optional<Quat> restRotation_;
};

}  // namespace engine
