#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/layers.h"
#include "game/component.h"

// A rigid body that runs along way points for ever. As soon as the next one is tagged "JumpPoint" it leaps,
// from where it is, to the one after.
class ParkourAI : public Component {
 public:
  void OnStart() override;
  void OnPhysicsStep() override;

  void CheckGround();
  void MoveToPoint();
  void PerformJump(const SceneObject& landingPoint);
  void EndJump() { isJumping = false; }
  void InstantReset();
  // The arc rises `height` above the start, or higher if the end needs it.
  static Vec3 CalculateJumpVelocity(Vec3 start, Vec3 end, float height);

  float moveSpeed = 3;
  float rotateSpeed = 8;
  float jumpArcHeight = 2;
  float groundCheckDistance = 0.35f;
  LayerMask groundLayer = 0;
  std::vector<Ref<SceneObject>> points;
  float reachDistance = 0.4f;
  int currentIndex = 0;

 private:
  void StepToward(Vec3 point);
  bool onLastPoint() const { return currentIndex == std::ssize(points) - 1; }

  Ref<RigidBody> rb;
  Ref<Animator> anim;
  bool isGrounded = false;
  bool isJumping = false;  // Only for the moment of take-off.
  bool didTeleport = false;
};
