#include "engine/physics/rigid_body.h"

#include "engine/physics/internal/physics_system.h"

namespace engine {
namespace {

constexpr float kMaxLimbKick = 4;  // Metres per second that a blow may give one limb beyond the rest.

}  // namespace

void RigidBody::AddForce(Vec3 newtons) {
  if (!isKinematic) force_ += newtons;
}

void RigidBody::AddVelocity(Vec3 change) {
  if (!isKinematic) velocity += change;
}

// What one limb cannot take without tearing its joints goes to the whole ragdoll; no momentum is lost.
void RigidBody::AddImpulse(Vec3 newtonSeconds) {
  if (isKinematic || mass <= 0) return;
  const Vec3 own = ClampLength(newtonSeconds, kMaxLimbKick * mass);
  velocity += own / mass;
  const std::vector<Ref<RigidBody>> joined = Shared<PhysicsSystem>().dynamics().JoinedTo(*this);
  float totalMass = 0;
  for (const Ref<RigidBody>& body : joined) totalMass += body->mass;
  for (const Ref<RigidBody>& body : joined) body->velocity += (newtonSeconds - own) / totalMass;
}

void RigidBody::OnEnable() {
  Shared<PhysicsSystem>().dynamics().AddBody(*this);
  NoteOwnersChanged();
}

void RigidBody::OnDisable() {
  Shared<PhysicsSystem>().dynamics().RemoveBody(*this);
  NoteOwnersChanged();
}

void RigidBody::NoteOwnersChanged() {
  for (const Ref<Collider>& collider : object().GetAllInChildren<Collider>()) collider->NoteChanged();
}

}  // namespace engine
