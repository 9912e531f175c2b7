#pragma once

#include <list>
#include <memory>
#include <vector>

#include "engine/physics/internal/contacts.h"
#include "engine/physics/internal/joint_link.h"

namespace engine {

// Moves the bodies. The library runs only while some body is awake, and hears of the rest of the scene
// only then, so scenery and animated ragdolls cost next to nothing.
class Dynamics {
 public:
  explicit Dynamics(const SolidIndex& index);
  ~Dynamics();

  void AddBody(RigidBody& body);
  void RemoveBody(RigidBody& body);
  void AddJoint(Joint& joint);
  void RemoveJoint(Joint& joint);
  void Attach(Solid& solid);
  void Detach(Solid& solid);
  void NoteMoved(Solid& solid);
  void NoteLayersChanged();

  // The moving bodies that joints tie to this one, itself included.
  std::vector<Ref<RigidBody>> JoinedTo(RigidBody& body) const;

  std::vector<ContactPair> Step(float seconds);  // Returns what collided.
  void ShowBetweenSteps(float fraction);
  void RestoreStepPoses();

 private:
  struct Simulation;

  Actor* ActorOf(const Ref<RigidBody>& body) const;
  void Queue(Actor& actor);
  void Drop(Actor& actor);
  void DropConstraint(JointLink& link);
  void Erase(Actor& actor);
  void Update(Actor& actor, float seconds);
  void Prepare(float seconds);
  void BuildConstraints();
  void Substep(float seconds, std::vector<ContactPair>& bumps);
  void CollectBumps(std::vector<ContactPair>& bumps) const;

  const SolidIndex& index_;
  std::list<Actor> actors_;
  std::vector<Actor*> bodies_;
  std::vector<Actor*> queued_;
  std::vector<Actor*> carrying_;  // Kinematic ones that were given a velocity for the last step.
  std::vector<Actor*> dynamic_;   // As of the last step; parents first.
  std::vector<JointLink> links_;
  std::vector<std::pair<Ref<SceneObject>, Pose>> hiddenPoses_;
  std::unique_ptr<Simulation> simulation_;
};

}  // namespace engine
