#pragma once

#include <memory>
#include <optional>

#include "engine/navigation/nav_mesh_link.h"

namespace engine {

// Walks its object over a navigation mesh. Paths are found inside SetDestination, so none is ever
// pending. Writing the object's position while the agent drives it acts as a warp.
class NavMeshAgent : public Component {
 public:
  float speed = 3.5f;
  float acceleration = 12;
  float angularSpeed = 540;  // Degrees a second.
  float stoppingDistance = 0;
  float radius = 0.35f;
  AreaMask areas = kAllAreas;
  bool autoBraking = true;   // Slows down ahead of the destination.
  bool avoidsOthers = true;  // Keeps its radius clear of other agents that do.
  bool autoTraverseLinks = true;
  bool isStopped = false;  // Brakes and waits, keeping its path.
  bool updatePosition = true;
  bool updateRotation = true;

  // False when no path starts here. A destination off the mesh gives a partial path. On a link the
  // destination is kept, and planned for once the link ends.
  bool SetDestination(Vec3 destination);
  void ResetPath();
  // Puts the agent on the nearest point of a mesh, drops its link and keeps its destination. With no mesh
  // near, it returns false and stands at `position`, off the mesh, until the next warp or write.
  bool Warp(Vec3 position);
  void CompleteLink();  // Goes on from the far end.

  Vec3 destination() const { return state_->destination.value_or(position()); }
  bool hasPath() const { return state_->status != NavPath::Status::Invalid; }
  NavPath path() const;  // What is left of it.
  NavPath FindPath(Vec3 to) const;
  float remainingDistance() const;  // Along the path; 0 without one.
  Vec3 velocity() const { return state_->velocity; }
  Vec3 desiredVelocity() const { return state_->desiredVelocity; }
  bool isOnMesh() const { return state_->corridor != nullptr; }
  // With automatic traversal off it waits at the link's start until Warp or CompleteLink.
  const std::optional<LinkCrossing>& link() const { return state_->link; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Agents;
  struct Corridor;

  struct State {
    std::shared_ptr<Corridor> corridor;
    std::optional<Vec3> destination;
    std::optional<LinkCrossing> link;
    std::optional<Vec3> written;  // Where the agent last put or found its object.
    NavPath::Status status = NavPath::Status::Invalid;
    Vec3 position, velocity, desiredVelocity;
  };

  void FollowObject();
  bool Place(Vec3 position);
  bool Plan();
  void Step(float seconds, Vec3 push);
  void Walk(float seconds, Vec3 push);
  void MoveOnMesh(Vec3 to);
  void EnterLink(unsigned polygon);
  void CrossLink(float seconds);
  void WriteObject(float seconds);

  Transient<State> state_;
};

}  // namespace engine
