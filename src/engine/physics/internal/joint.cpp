/*
 * Readies a joint when it is created and keeps it in the simulation while it is enabled.
 */
#include "engine/physics/joint.h"

#include "engine/physics/internal/physics_system.h"
#include "engine/scene/log.h"

namespace engine {

void Joint::OnCreate() {
  if (!connectedBody && object().parent()) connectedBody = object().parent()->GetInParent<RigidBody>();
  if (!connectedBody || !Get<RigidBody>())
    return LogFault("The joint on {} needs two rigid bodies", object().name);
  // The turn from the connected body to this one, unless given, is taken from the pose at
  // creation.
  if (!restRotation_) restRotation_ = Inverse(connectedBody->rotation()) * rotation();
}

void Joint::OnEnable() { Shared<PhysicsSystem>().dynamics().AddJoint(*this); }

void Joint::OnDisable() { Shared<PhysicsSystem>().dynamics().RemoveJoint(*this); }

}  // namespace engine
