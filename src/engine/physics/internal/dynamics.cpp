/*
 * Runs the rigid bodies through Bullet. Changes made between steps take stale bodies out of the
 * library's world and queue their actors; Step works off that queue, adds the constraints that are
 * lacking, advances the world and returns the contacts that pushed. Actors live in a list, so the
 * pointers kept in the vectors and in the solids stay good while other actors come and go. Drawing
 * borrows the scene's poses: ShowBetweenSteps replaces them with blended ones, and
 * RestoreStepPoses has to put the saved ones back before the next step.
 */
#include "engine/physics/internal/dynamics.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace engine {
namespace {

// Used when an awake body hangs on a joint: a step of 0.03 s then runs as three of 0.01 s.
constexpr int kRagdollSubsteps = 3;
constexpr int kSolverIterations = 16;

// Relies on the object carrying its Actor as user pointer; a cast from void cannot check that.
const Actor& ActorOfObject(const void* object) {
  return *static_cast<const Actor*>(static_cast<const btCollisionObject*>(object)->getUserPointer());
}

// Counts ancestors: a root gives 0, its grandchild 2.
int Depth(const SceneObject& object) { return object.parent() ? 1 + Depth(*object.parent()) : 0; }

// Once set, this callback is asked instead of Bullet's own comparison of collision groups and
// masks.
class PairFilter : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const SolidIndex& index) : index_(index) {}

  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    return ActorOfObject(a->m_clientObject).MeetsInSimulation(ActorOfObject(b->m_clientObject), index_);
  }

 private:
  const SolidIndex& index_;
};

class LibraryWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

 protected:
  // Bullet's version derives the velocity of a kinematic body from its movement since the last
  // call, which would overwrite the one that was set.
  void saveKinematicState(btScalar) override {}  // Actors set these velocities, once for all substeps.
};

// Bullet reserves 4096 entries for each pool by default. When a pool of 512 runs out, the
// dispatcher takes further entries from the heap.
btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
  return info;
}

}  // namespace

// The world is declared last and so destroyed first, while the dispatcher, broadphase and solver
// it points to still exist.
struct Dynamics::Simulation {
  explicit Simulation(const SolidIndex& index) : filter(index) {
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    // Bullet then refreshes the boxes of active objects only, so Update has to refresh the box of
    // what it places by hand.
    world.setForceUpdateAllAabbs(false);
    // Pairs are handled in the order of their ids rather than of a hash table, which keeps results
    // repeatable.
    world.getDispatchInfo().m_deterministicOverlappingPairs = true;
    world.getSolverInfo().m_numIterations = kSolverIterations;
    // An overlap deeper than 5 mm is solved by a separate push that adds no velocity.
    world.getSolverInfo().m_splitImpulsePenetrationThreshold = -0.005;  // Overlaps part without a kick.
    world.getSolverInfo().m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
  }

  PairFilter filter;
  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  LibraryWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

Dynamics::Dynamics(const SolidIndex& index)
    : index_(index), simulation_(std::make_unique<Simulation>(index)) {}

// Members die in reverse order, so the world would go before the bodies in it. Dropping here takes
// out bodies and constraints while it still stands.
Dynamics::~Dynamics() {
  for (Actor& actor : actors_) Drop(actor);
}

Actor* Dynamics::ActorOf(const Ref<RigidBody>& body) const {
  const auto found = std::ranges::find(bodies_, body, &Actor::body);
  return found == bodies_.end() ? nullptr : *found;
}

void Dynamics::AddBody(RigidBody& body) { Queue(*bodies_.emplace_back(&actors_.emplace_back(body))); }

void Dynamics::RemoveBody(RigidBody& body) {
  if (Actor* actor = ActorOf(body)) Erase(*actor);
}

// Kept parents first, the order in which gaps must be closed.
void Dynamics::AddJoint(Joint& joint) {
  const auto depth = [](const JointLink& link) { return Depth(link.joint->object()); };
  // A joint goes behind those of equal depth: with depths 1, 2, 2, 3 a new 2 lands just before the
  // 3.
  const auto deeper = std::ranges::upper_bound(links_, Depth(joint.object()), {}, depth);
  links_.insert(deeper, {joint, joint.Get<RigidBody>()});
}

void Dynamics::RemoveJoint(Joint& joint) {
  const auto link = std::ranges::find(links_, Ref<Joint>(joint), &JointLink::joint);
  if (link == links_.end()) return;
  DropConstraint(*link);
  links_.erase(link);
}

// A solid without a known body gets an actor of its own. Detach it first if it has an actor
// already, or the old one goes on listing it.
void Dynamics::Attach(Solid& solid) {
  solid.actor = solid.body ? ActorOf(solid.body) : nullptr;
  if (!solid.actor) solid.actor = &actors_.emplace_back(nullptr);
  Drop(*solid.actor);
  solid.actor->solids.push_back(&solid);
  Queue(*solid.actor);
}

void Dynamics::Detach(Solid& solid) {
  Actor* actor = solid.actor;
  // Triggers are not attached, and a new solid is detached once before its first attachment, so
  // having no actor is normal here.
  if (!actor) return;
  // An actor without a body was made for this one solid and goes with it.
  if (!actor->body) return Erase(*actor);
  Drop(*actor);
  std::erase(actor->solids, &solid);
  solid.actor = nullptr;
  Queue(*actor);
}

void Dynamics::NoteMoved(Solid& solid) {
  if (solid.actor) Queue(*solid.actor);
}

// The filter is asked only when a pair first meets, so everything has to meet again.
void Dynamics::NoteLayersChanged() {
  for (Actor& actor : actors_) {
    Drop(actor);
    Queue(actor);
  }
}

// The flag keeps an actor from being queued twice; Update clears it.
void Dynamics::Queue(Actor& actor) {
  if (!std::exchange(actor.queued, true)) queued_.push_back(&actor);
}

void Dynamics::DropConstraint(JointLink& link) {
  if (link.constraint) simulation_->world.removeConstraint(link.constraint.get());
  link.constraint.reset();
}

// Does nothing while the actor has no library body. Constraints refer to that body, so they leave
// first; BuildConstraints makes them again later.
void Dynamics::Drop(Actor& actor) {
  btRigidBody* simulated = actor.simulated();
  if (!simulated) return;
  for (JointLink& link : links_) {
    if (!link.constraint) continue;
    if (&link.constraint->getRigidBodyA() == simulated || &link.constraint->getRigidBodyB() == simulated)
      DropConstraint(link);
  }
  simulation_->world.removeRigidBody(simulated);
  actor.Drop();
}

// Clears the pointers to the actor before its list node is freed. The reference is dead
// afterwards, so callers must not use it.
void Dynamics::Erase(Actor& actor) {
  Drop(actor);
  for (Solid* solid : actor.solids) solid->actor = nullptr;
  for (std::vector<Actor*>* list : {&bodies_, &queued_, &carrying_, &dynamic_}) std::erase(*list, &actor);
  actors_.erase(std::ranges::find_if(actors_, [&](const Actor& other) { return &other == &actor; }));
}

// The result doubles as the work list, and it is walked by index because it grows meanwhile. With
// links head to neck and neck to a kinematic chest, starting at the head gives head and neck, and
// the search does not go on past the chest.
std::vector<Ref<RigidBody>> Dynamics::JoinedTo(RigidBody& body) const {
  std::vector<Ref<RigidBody>> joined{body};
  for (size_t next = 0; next < joined.size(); ++next) {
    for (const JointLink& link : links_) {
      const Ref<RigidBody>& connected = link.joint->connectedBody;
      const Ref<RigidBody> other = link.body == joined[next]   ? connected
                                   : connected == joined[next] ? link.body
                                                               : nullptr;
      if (other && !other->isKinematic && std::ranges::find(joined, other) == joined.end())
        joined.push_back(other);
    }
  }
  return joined;
}

std::vector<ContactPair> Dynamics::Step(float seconds) {
  dynamic_.clear();
  for (Actor* actor : bodies_) {
    if (actor->isDynamic()) dynamic_.push_back(actor);
    // A built body should be kinematic exactly when it is not dynamic. Equal flags mean that this
    // was switched since, so the body is built anew.
    if (actor->simulated() && actor->simulated()->isKinematicObject() == actor->isDynamic()) {
      Drop(*actor);
      Queue(*actor);
    }
  }
  std::ranges::stable_sort(dynamic_, {}, [](const Actor* actor) { return Depth(actor->body->object()); });
  for (Actor* actor : dynamic_)
    actor->jointed = std::ranges::any_of(links_, [&](const JointLink& link) {
      return link.body == actor->body || link.joint->connectedBody == actor->body;
    });
  for (Actor* actor : bodies_) actor->BeginStep();
  // With nobody awake the library does not run, and what is queued waits for a later step.
  if (std::ranges::none_of(dynamic_, &Actor::isAwake)) {
    for (Actor* actor : bodies_) actor->ForgetMotion();  // Nothing met it on its way.
    return {};
  }

  Prepare(seconds);
  const bool ragdolls =
      std::ranges::any_of(dynamic_, [](const Actor* actor) { return actor->jointed && actor->isAwake(); });
  const int substeps = ragdolls ? kRagdollSubsteps : 1;
  std::vector<ContactPair> bumps;
  // A contact that lasts through several substeps is listed once for each of them.
  for (int i = 0; i < substeps; ++i) Substep(seconds / substeps, bumps);
  for (Actor* actor : dynamic_) actor->StoreMotion();
  return bumps;
}

void Dynamics::Prepare(float seconds) {
  // The list is emptied first because Update fills it again. A kinematic body that no longer
  // follows anything must lose its old velocity, or it would go on pushing what it touches.
  for (Actor* actor : std::exchange(carrying_, {})) {
    if (actor->isFollowing())
      Queue(*actor);
    else if (actor->simulated() && !actor->isDynamic())
      actor->simulated()->setLinearVelocity({0, 0, 0});
  }
  for (Actor* actor : dynamic_) Queue(*actor);
  for (Actor* actor : std::exchange(queued_, {})) Update(*actor, seconds);
  // Comes last, since a constraint needs both of its bodies built.
  BuildConstraints();
}

void Dynamics::Update(Actor& actor, float seconds) {
  actor.queued = false;
  if (!actor.FitsItsComponents()) {
    Drop(actor);
    simulation_->world.addRigidBody(&actor.Build());
  }
  // Dynamic bodies take their motion from here. Scenery is just placed, while a kinematic body is
  // also woken and remembered, so that the next Prepare can stop it.
  if (actor.isDynamic()) return actor.LoadMotion(seconds);
  actor.FollowTransform(seconds);
  simulation_->world.updateSingleAabb(actor.simulated());
  if (!actor.body) return;
  actor.simulated()->activate(true);
  carrying_.push_back(&actor);
}

void Dynamics::BuildConstraints() {
  for (JointLink& link : links_) {
    const Ref<RigidBody>& connected = link.joint->connectedBody;
    // Two kinematic bodies get no constraint, as the solver could move neither.
    if (link.constraint || !link.body || !connected || (link.body->isKinematic && connected->isKinematic))
      continue;
    Actor *own = ActorOf(link.body), *other = ActorOf(connected);
    if (!own || !other) continue;
    link.BuildConstraint(*own, *other);
    // The flag turns off collisions between the two joined bodies.
    simulation_->world.addConstraint(link.constraint.get(), true);
  }
}

void Dynamics::Substep(float seconds, std::vector<ContactPair>& bumps) {
  for (Actor* actor : dynamic_) actor->BeginSubstep();
  // With zero as the most substeps, Bullet advances by exactly this time and neither saves up a
  // remainder nor interpolates.
  simulation_->world.stepSimulation(seconds, 0);
  // Parents were sorted first, so a child closes its gap to a parent that has already been moved.
  for (const JointLink& link : links_) {
    if (link.constraint) link.CloseGap();
  }
  for (Actor* actor : dynamic_) actor->EndSubstep(index_);
  CollectBumps(bumps);
}

void Dynamics::CollectBumps(std::vector<ContactPair>& bumps) const {
  const btCollisionDispatcher& dispatcher = simulation_->dispatcher;
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
      const btManifoldPoint& contact = manifold.getContactPoint(j);
      // Bullet also keeps contacts of shapes that are merely near. The first one with an impulse
      // stands for its whole manifold.
      if (contact.getAppliedImpulse() <= 0) continue;
      const btVector3& point = contact.getPositionWorldOnB();
      bumps.push_back(ContactPair::Between(ActorOfObject(manifold.getBody0()).SolidNearest(point),
                                           ActorOfObject(manifold.getBody1()).SolidNearest(point), point,
                                           contact.m_normalWorldOnB));
      break;
    }
  }
}

// Expects hiddenPoses_ to be empty, because the loop at the end matches both lists by index. The
// blended poses are gathered before any is set.
void Dynamics::ShowBetweenSteps(float fraction) {
  std::vector<Pose> shown;
  for (const Actor* actor : dynamic_) {
    hiddenPoses_.emplace_back(actor->body->object(), actor->body->object().localPose());
    shown.push_back(actor->PoseBetweenSteps(fraction));
  }
  for (size_t i = 0; i < shown.size(); ++i) hiddenPoses_[i].first->SetPose(shown[i]);
}

void Dynamics::RestoreStepPoses() {
  // These are local poses, so the order of restoring parents and children does not matter.
  for (const auto& [object, localPose] : std::exchange(hiddenPoses_, {})) object->SetLocalPose(localPose);
}

}  // namespace engine
