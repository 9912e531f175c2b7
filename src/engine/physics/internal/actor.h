#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <deque>
#include <memory>
#include <vector>

#include "engine/physics/internal/solid_index.h"

namespace engine {

// One object of the simulation: a rigid body with its solids, or one solid that has no body. The
// components hold all lasting state, so the library's side can be dropped and built again at any time.
class Actor {
 public:
  explicit Actor(Ref<RigidBody> body) : body(body) {}

  static void Wake(RigidBody& body) { body.disturbed_ = true; }

  bool isDynamic() const { return body && !body->isKinematic; }
  bool isAwake() const;
  bool MeetsInSimulation(const Actor& other, const SolidIndex& index) const;
  const Solid& SolidNearest(const btVector3& point) const;

  btRigidBody* simulated() const { return simulated_.get(); }
  bool FitsItsComponents() const;  // False when it has to be built again.
  btRigidBody& Build();
  void Drop();

  void BeginStep();  // For every body, whether or not the simulation runs.
  // A kinematic body goes through the poses written to it at their own times, a little behind, so frames
  // that fall unevenly between steps do not make it strike harder.
  void FollowTransform(float stepSeconds);
  bool isFollowing() const { return poses_.size() > 1; }  // Short of its transform.
  void ForgetMotion();                                    // Its next step puts it on its transform.
  void LoadMotion(float stepSeconds);
  void BeginSubstep() { substepStart_ = simulated_->getCenterOfMassPosition(); }
  void EndSubstep(const SolidIndex& index);
  void StoreMotion();

  // Where to draw a dynamic body. What was written to its transform since the step stands.
  Pose PoseBetweenSteps(float fraction) const;

  const Ref<RigidBody> body;
  std::vector<Solid*> solids;
  bool jointed = false;
  bool queued = false;  // To be brought up to date before the simulation next runs.

 private:
  struct Makeup {
    bool dynamic = false, frozen = false, jointed = false;
    float mass = 0;

    bool operator==(const Makeup&) const = default;
  };

  Makeup WantedMakeup() const;
  btTransform ObjectFrame() const;
  btVector3 Inertia() const;
  void KeepOutOfWalls(const SolidIndex& index);
  void TakeMotion(const btTransform& target);
  btTransform PoseAt(double seconds);  // Of a kinematic body. Forgets the poses before.

  std::unique_ptr<btCompoundShape> shape_;
  std::unique_ptr<btRigidBody> simulated_;
  Makeup built_;
  btTransform massOffset_;  // From the object to its centre of mass.
  btVector3 substepStart_;
  double innerRadius_ = 0;
  struct TimedPose {
    double seconds;  // Game time.
    btTransform pose;
  };
  std::deque<TimedPose> poses_;  // Of a kinematic body, from the one it is at or past.
  Pose stepStart_, stepEnd_;
  Vec3 storedVelocity_, storedSpin_;
  bool hadGravity_ = false;
};

}  // namespace engine
