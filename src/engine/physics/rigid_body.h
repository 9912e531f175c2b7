#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {

// Makes one body of the colliders at and below its object. A kinematic body follows its transform; what
// it strikes meets it a twentieth of a second behind, going as fast as the transform went then.
// Any other is moved by physics, writes its transform at each step, and is teleported by a write to it.
// Bodies that hang under one topmost body (a ragdoll, what it carries) never collide with each other.
class RigidBody : public Component {
 public:
  float mass = 1;  // Kilograms.
  bool isKinematic = false;
  bool useGravity = true;
  bool freezeRotation = false;  // Physics never turns it; the transform still may.
  float linearDamping = 0;      // Fraction of the velocity lost per second.
  float angularDamping = 0.05f;
  Vec3 velocity;         // A kinematic body has none.
  Vec3 angularVelocity;  // Radians per second.

  // A kinematic body ignores these three.
  void AddForce(Vec3 newtons);  // Acts through the next physics step.
  void AddImpulse(Vec3 newtonSeconds);
  void AddVelocity(Vec3 change);

  // Goes there in the next physics step, and is drawn gliding rather than jumping.
  void MovePosition(Vec3 position) { destination_ = position; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Actor;

  void NoteOwnersChanged();

  Vec3 force_;
  bool disturbed_ = false;  // It must not sleep through the next step.
  std::optional<Vec3> destination_;
};

}  // namespace engine
