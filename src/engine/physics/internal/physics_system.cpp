/*
 * Gathers changes to solids and works them off in FreshIndex, which brings geometry, index and
 * simulation up to date together. Solids live in a map, so pointers to them in the lists hold
 * until Remove.
 */
#include "engine/physics/internal/physics_system.h"

#include "engine/scene/clock.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Ref<RigidBody> TopBodyAbove(const SceneObject& object) {
  Ref<RigidBody> top;
  for (const SceneObject* at = &object; at; at = at->parent().get()) {
    // Keeps overwriting on the way up, so the outermost body wins, and the object's own counts
    // too.
    if (const Ref<RigidBody> body = at->Get<RigidBody>()) top = body;
  }
  return top;
}

}  // namespace

Solid& PhysicsSystem::Add(Collider& collider) {
  Solid& solid = solids_[++lastSerial_];
  solid.collider = collider;
  solid.serial = lastSerial_;
  NoteMoved(solid);
  return solid;
}

void PhysicsSystem::Remove(Solid& solid) {
  // The pointers to the solid must be gone before the map frees it.
  if (solid.moved) std::erase(moved_, &solid);
  std::erase(movers_, &solid);
  dynamics_.Detach(solid);
  index_.Remove(solid);
  solids_.erase(uint64_t{solid.serial});
}

// A pose written in a frame came about over that frame, one written in a step over the step.
void PhysicsSystem::NoteMoved(Solid& solid) {
  const Clock& clock = Shared<Clock>();
  // With now at 2.00 and 0.01 still unstepped, a pose written in a step dates from 1.99.
  solid.movedAt = clock.inPhysicsStep ? clock.now - clock.unstepped : clock.now;
  if (!solid.moveStartedAt) solid.moveStartedAt = solid.movedAt - Time::delta();
  if (!std::exchange(solid.moved, true)) moved_.push_back(&solid);
}

const SolidIndex& PhysicsSystem::FreshIndex() {
  for (Solid* solid : moved_) Refresh(*solid);
  moved_.clear();
  index_.Rebalance();
  return index_;
}

void PhysicsSystem::Refresh(Solid& solid) {
  solid.moved = false;
  const SceneObject& object = solid.collider->object();
  // The solid stays where it last was, and a pending change stays noted for its next move.
  if (!IsFinite(object.position()) || !IsFinite(object.rotation())) return;  // It would poison the tree.
  if (solid.changed || !IsZero(object.scale() - solid.scale)) {
    Rebuild(solid);
  } else {
    solid.geometry->Place(object.pose());
    dynamics_.NoteMoved(solid);
  }
  index_.Place(solid);
}

void PhysicsSystem::Rebuild(Solid& solid) {
  const Collider& collider = *solid.collider;
  // Comes before the new geometry, because the library's body may still use the old shape.
  dynamics_.Detach(solid);
  solid.changed = false;
  solid.geometry.emplace(collider);
  solid.scale = collider.object().scale();
  solid.layer = collider.object().layer();
  solid.isTrigger = collider.isTrigger();
  solid.sweepGap = collider.sweepGap();
  solid.body = collider.body();
  solid.topBody = TopBodyAbove(collider.object());
  std::erase(movers_, &solid);
  if (solid.isMover()) movers_.push_back(&solid);
  if (!solid.isTrigger) dynamics_.Attach(solid);
}

void PhysicsSystem::OnPhase(Phase phase) {
  if (phase == Phase::BeforeDraw) dynamics_.ShowBetweenSteps(Time::stepFraction());
  if (phase == Phase::AfterDraw) dynamics_.RestoreStepPoses();
  if (phase != Phase::Simulate) return;
  FreshIndex();
  const std::vector<ContactPair> bumps = dynamics_.Step(Time::physicsStep());
  // The step has moved bodies, so the index is freshened again before contacts are compared.
  contacts_.Update(FreshIndex(), movers_, bumps);
}

}  // namespace engine
