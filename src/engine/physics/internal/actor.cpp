/*
 * Stands in for a rigid body, or for solids without one, in the Bullet simulation. Build joins the
 * solids into one compound shape around a common centre. For a dynamic body, BeginStep and
 * LoadMotion carry the component's state into Bullet, EndSubstep bounds each substep, and
 * StoreMotion writes the result back; FollowTransform instead leads the simulated body after its
 * object. The stored velocity, spin and stepEnd_ remember what was last written, so a difference
 * from them means that something else changed the body.
 */
#include "engine/physics/internal/actor.h"

#include <algorithm>

#include "engine/physics/queries.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr float kMaxSpeed = 120;
constexpr float kMaxJointedSpeed = 30;
constexpr float kMaxSpin = 25;
constexpr double kMaxCarrySpeed = 20;  // A kinematic body that went faster was teleported.
// Seconds that a kinematic body runs behind its transform: the longest frame that it keeps its speed
// over. Each step then moves it as its transform moved at that time, whatever the frame rate.
constexpr double kFollowDelay = 1 / 20.0;
constexpr double kLongAgo = 1e300;  // Seconds. Not infinite, which would make the time between poses so.

bool Same(const Pose& a, const Pose& b) { return a.position == b.position && a.rotation == b.rotation; }

// Within 1 mm and about 0.2 degrees: the diagonal of a rotation sums to 1 + 2 cos(angle), which is
// 3 for no turn.
bool Close(const btTransform& a, const btTransform& b) {
  const btTransform between = a.inverseTimes(b);
  const btMatrix3x3& turn = between.getBasis();
  return between.getOrigin().length2() < 1e-6 && turn[0][0] + turn[1][1] + turn[2][2] > 3 - 1e-5;
}

// A value that is not finite becomes zero, so it can't spread through the simulation. The factor
// stops at zero, as strong damping over a long step would otherwise reverse the motion.
Vec3 Damped(Vec3 value, float damping, float seconds, float limit) {
  return IsFinite(value) ? ClampLength(value * std::max(0.0f, 1 - damping * seconds), limit) : kZero;
}

}  // namespace

bool Actor::isAwake() const {
  return isDynamic() && (!simulated_ || simulated_->isActive() || body->disturbed_);
}

bool Actor::MeetsInSimulation(const Actor& other, const SolidIndex& index) const {
  if (!built_.dynamic && !other.built_.dynamic) return false;
  for (const Solid* own : solids) {
    for (const Solid* theirs : other.solids) {
      if (!own->IsKinOf(*theirs) && HasLayer(index.layersMeeting(own->layer), theirs->layer)) return true;
    }
  }
  return false;
}

const Solid& Actor::SolidNearest(const btVector3& point) const {
  if (solids.size() == 1) return *solids[0];
  return **std::ranges::min_element(solids, {}, [&](const Solid* solid) {
    return solid->geometry->SeparationFrom({{&point, 1}}, 1).gap;
  });
}

// The least mass keeps LoadMotion's division by it finite.
Actor::Makeup Actor::WantedMakeup() const {
  return isDynamic() ? Makeup{true, body->freezeRotation, jointed, std::max(body->mass, 1e-4f)} : Makeup{};
}

btTransform Actor::ObjectFrame() const {
  return body ? ToBullet(body->object().pose()) : solids[0]->geometry->frame();
}

// False calls for a new Build. Child i is compared with solids[i], which relies on Build adding
// the children in that order.
bool Actor::FitsItsComponents() const {
  if (!simulated_ || built_ != WantedMakeup()) return false;
  const btTransform frame = ObjectFrame() * massOffset_;
  for (size_t i = 0; i < solids.size(); ++i) {
    if (!Close(frame * shape_->getChildTransform(i), solids[i]->geometry->frame())) return false;
  }
  return true;
}

// Limbs get far more than their true inertia: thin ones spin up faster than the joints can follow.
btVector3 Actor::Inertia() const {
  // Bullet takes zero inertia as unable to turn, which is how frozen rotation works.
  btVector3 inertia(0, 0, 0);
  if (!built_.dynamic || built_.frozen) return inertia;
  if (!solids.empty()) shape_->calculateLocalInertia(built_.mass, inertia);
  inertia.setMax(btVector3(1, 1, 1) * built_.mass * (jointed ? 0.04 : 0.001));
  return inertia;
}

btRigidBody& Actor::Build() {
  built_ = WantedMakeup();
  const btTransform objectFrame = ObjectFrame();
  massOffset_.setIdentity();
  innerRadius_ = kInfinity;
  for (const Solid* solid : solids) {
    // The plain mean of the solids' centres, whatever their sizes, in the object's own frame:
    // centres at 0 and 1 m give 0.5.
    massOffset_.getOrigin() += objectFrame.invXform(solid->geometry->volume().Center()) / solids.size();
    if (built_.dynamic) innerRadius_ = std::min(innerRadius_, solid->geometry->innerRadius());
  }
  const btTransform frame = objectFrame * massOffset_;
  shape_ = std::make_unique<btCompoundShape>(false);
  for (const Solid* solid : solids) {
    shape_->addChildShape(frame.inverseTimes(solid->geometry->frame()), &solid->geometry->libraryShape());
  }

  btRigidBody::btRigidBodyConstructionInfo info(built_.mass, nullptr, shape_.get(), Inertia());
  info.m_startWorldTransform = frame;
  info.m_linearSleepingThreshold = 0.08;
  info.m_angularSleepingThreshold = 0.3;
  if (!solids.empty()) {
    // The first solid speaks for the whole body.
    info.m_friction = solids[0]->collider->friction;
    info.m_restitution = solids[0]->collider->bounciness;
  }
  simulated_ = std::make_unique<btRigidBody>(info);
  ForgetMotion();
  simulated_->setUserPointer(this);
  // Keeps the world from setting its own gravity on the body; LoadMotion sets it each step,
  // following useGravity.
  simulated_->setFlags(BT_DISABLE_WORLD_GRAVITY);
  if (body && !built_.dynamic) simulated_->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
  return *simulated_;
}

void Actor::Drop() {
  // The body goes first because it points to the shape without owning it. It must have left its
  // Bullet world by now, which holds a bare pointer too.
  simulated_.reset();
  shape_.reset();
}

void Actor::BeginStep() {
  RigidBody& own = *body;
  if (own.isKinematic) own.velocity = own.angularVelocity = own.force_ = kZero;
  if (own.isKinematic && !own.destination_) return;
  // Taken before the move to the destination, so that PoseBetweenSteps blends over that move as
  // well.
  stepStart_ = own.object().pose();
  if (own.destination_) own.object().SetPosition(*std::exchange(own.destination_, std::nullopt));
  if (own.velocity != storedVelocity_ || own.angularVelocity != storedSpin_ || own.force_ != kZero ||
      own.useGravity != hadGravity_ || !Same(own.object().pose(), stepEnd_)) {
    Wake(own);
  }
}

void Actor::FollowTransform(float stepSeconds) {
  const btTransform target = ObjectFrame() * massOffset_, from = simulated_->getCenterOfMassTransform();
  if (body) TakeMotion(target);
  const Clock& clock = Shared<Clock>();
  btTransform to = body ? PoseAt(clock.now - clock.unstepped - kFollowDelay) : target;
  const btVector3 velocity = (to.getOrigin() - from.getOrigin()) / stepSeconds;
  // Over a step of 0.02 s, 0.3 m makes 15 m/s and carries what stands on it; 0.5 m makes 25 m/s,
  // so the body jumps to its target with no speed and its past poses are dropped.
  const bool carries = body && velocity.length() < kMaxCarrySpeed;
  if (!carries) to = target, ForgetMotion();
  simulated_->setLinearVelocity(carries ? velocity : btVector3(0, 0, 0));
  simulated_->setCenterOfMassTransform(to);
}

void Actor::ForgetMotion() {
  for (Solid* solid : solids) solid->moveStartedAt.reset();
  poses_.clear();
  if (simulated_) poses_.push_back({-kLongAgo, ObjectFrame() * massOffset_});  // massOffset_ is set by then.
}

// The poses were written until the frame before this one, or in this step. Before that the body stood.
void Actor::TakeMotion(const btTransform& target) {
  const Clock& clock = Shared<Clock>();
  std::optional<double> start, end;
  for (Solid* solid : solids) {
    if (!solid->moveStartedAt) continue;
    start = std::min(start.value_or(kInfinity), *std::exchange(solid->moveStartedAt, std::nullopt));
    end = std::max(end.value_or(-kInfinity), std::max(clock.now - clock.delta, solid->movedAt));
  }
  if (!start || poses_.empty()) return;
  // Repeats the last pose at the start of the new move. With a pose at 1.0 s and a move from 1.5
  // to 1.52 s, the body stands until 1.5 instead of drifting for half a second.
  if (*start > poses_.back().seconds) poses_.push_back({*start, poses_.back().pose});
  poses_.push_back({std::max(*end, poses_.back().seconds), target});
}

btTransform Actor::PoseAt(double seconds) {
  while (poses_.size() > 1 && poses_[1].seconds <= seconds) poses_.pop_front();
  // Past this line `seconds` lies strictly between the first two poses, so the division below is
  // never by zero. Earlier poses are gone by then, so later calls shouldn't ask for an earlier
  // time.
  if (poses_.size() == 1 || seconds <= poses_[0].seconds) return poses_[0].pose;  // It stood there.
  const double fraction = (seconds - poses_[0].seconds) / (poses_[1].seconds - poses_[0].seconds);
  const btTransform &a = poses_[0].pose, &b = poses_[1].pose;
  return btTransform(a.getRotation().slerp(b.getRotation(), fraction),
                     a.getOrigin().lerp(b.getOrigin(), fraction));
}

void Actor::LoadMotion(float stepSeconds) {
  RigidBody& own = *body;
  if (std::exchange(own.disturbed_, false)) simulated_->activate();
  // Only a pose written from outside replaces the simulated one.
  if (!Same(own.object().pose(), stepEnd_)) simulated_->setCenterOfMassTransform(ObjectFrame() * massOffset_);
  // The force is used up by one step: 10 N on 2 kg over 0.02 s adds 0.1 m/s.
  const Vec3 velocity = own.velocity + std::exchange(own.force_, kZero) * (stepSeconds / built_.mass);
  const Vec3 spin = built_.frozen ? kZero : own.angularVelocity;
  simulated_->setLinearVelocity(
      ToBullet(Damped(velocity, own.linearDamping, stepSeconds, jointed ? kMaxJointedSpeed : kMaxSpeed)));
  simulated_->setAngularVelocity(ToBullet(Damped(spin, own.angularDamping, stepSeconds, kMaxSpin)));
  simulated_->setGravity(ToBullet(own.useGravity ? Physics::kGravity : kZero));
  hadGravity_ = own.useGravity;
}

void Actor::EndSubstep(const SolidIndex& index) {
  if (!simulated_->isActive()) return;
  simulated_->setAngularVelocity(
      ToBullet(ClampLength(FromBullet(simulated_->getAngularVelocity()), kMaxSpin)));
  if (!solids.empty()) KeepOutOfWalls(index);
}

// Holds the centre short of any surface on its way. The body is left overlapping that surface with its
// speed intact, so the next substep makes a proper collision of it.
void Actor::KeepOutOfWalls(const SolidIndex& index) {
  const btVector3 travel = simulated_->getCenterOfMassPosition() - substepStart_;
  const double wanted = travel.length(), clearance = 0.8 * innerRadius_;
  // A short move can't take the centre through a surface, and a zero one has no direction to
  // divide out.
  if (wanted < 0.1 * innerRadius_ || travel.fuzzyZero()) return;
  const btVector3 direction = travel / wanted;
  const Convex centre{{&substepStart_, 1}};
  const btDbvtVolume volume = centre.Volume(kTouchingGap);
  double reach = wanted + clearance;
  index.VisitAlong(volume, direction, reach, index.layersMeeting(solids[0]->layer), [&](const Solid& other) {
    if (other.isTrigger || other.IsKinOf(*solids[0])) return;
    // True when the other body's speed along this one's path is more than half of this one's: at
    // 10 m/s, a body moving 6 m/s the same way is passed over.
    if (other.body && ToBullet(other.body->velocity).dot(simulated_->getLinearVelocity()) >
                          0.5 * simulated_->getLinearVelocity().length2()) {
      return;  // It is getting out of the way.
    }
    other.geometry->VisitPieces(volume, direction * reach, [&](const Convex& piece) {
      // A piece that the centre already touches at the start is ignored, or it would pin the body
      // there. Each hit shortens `reach`, so the nearest one remains.
      const std::optional<Impact> impact = Sweep(centre, direction, reach, piece);
      if (impact && !impact->atStart) reach = impact->distance;
    });
  });
  if (reach >= wanted + clearance) return;
  btTransform frame = simulated_->getCenterOfMassTransform();
  // With an inner radius of 0.5 m the clearance is 0.4. A move of 1 m towards a wall 0.6 m away
  // ends after 0.2 m, and the limit at zero keeps a closer wall from pushing the body back.
  frame.setOrigin(substepStart_ + direction * std::max(reach - clearance, 0.0));
  simulated_->setCenterOfMassTransform(frame);
}

void Actor::StoreMotion() {
  RigidBody& own = *body;
  SceneObject& object = own.object();
  storedVelocity_ = own.velocity = FromBullet(simulated_->getLinearVelocity());
  storedSpin_ = own.angularVelocity = FromBullet(simulated_->getAngularVelocity());
  // A sleeping body still has to undo what a moving parent did to it.
  if (!simulated_->isActive() && Same(object.pose(), stepEnd_)) return;
  const Pose pose = FromBullet(simulated_->getCenterOfMassTransform() * massOffset_.inverse());
  object.SetPose({pose.position, built_.frozen ? stepStart_.rotation : pose.rotation});
  // Read back from the object rather than copied from `pose`: a trip through the parent's
  // transform may round it, and Same compares exactly.
  stepEnd_ = object.pose();
}

Pose Actor::PoseBetweenSteps(float fraction) const {
  Pose pose = body->object().pose();
  // Blends only what still stands where the step left it. A position or rotation written since
  // then is shown as it is, each on its own.
  if (pose.position == stepEnd_.position) pose.position = Lerp(stepStart_.position, pose.position, fraction);
  if (pose.rotation == stepEnd_.rotation) pose.rotation = Slerp(stepStart_.rotation, pose.rotation, fraction);
  return pose;
}

}  // namespace engine
