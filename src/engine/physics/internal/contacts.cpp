/*
 * Finds which solids touch after a step and tells listeners which contacts began, lasted or ended.
 * Update starts from the step's bumps, adds what FindTouches sees around each mover, and compares
 * the result with the list kept from the last call. Both lists must be sorted by key, because
 * Holds searches them by halves. Endings are told before beginnings and stays.
 */
#include "engine/physics/internal/contacts.h"

#include <algorithm>

#include "engine/physics/contact_listener.h"
#include "engine/physics/internal/actor.h"

namespace engine {
namespace {

enum class Stage { Enter, Stay, Exit };

constexpr double kRestingGap = 0.01;  // Solids this close touch.

bool CanTouch(const Solid& mover, const Solid& other) {
  // Solids of one body never touch each other; two solids without a body are not taken for such a
  // pair.
  if (&mover == &other || (mover.body && mover.body == other.body)) return false;
  return mover.isTrigger || other.isTrigger || !mover.IsKinOf(other);
}

// Of two movers only one looks at the pair.
bool LeavesPairTo(const Solid& mover, const Solid& other) {
  // The solid with the larger sweep gap looks, since it reaches farther, and the serial settles a
  // tie. A surface is never left the pair, because FindTouches does not search from one.
  return other.isMover() && !other.geometry->isSurface() &&
         std::pair(other.sweepGap, other.serial) > std::pair(mover.sweepGap, mover.serial);
}

void FindTouches(const SolidIndex& index, const Solid& mover, std::vector<ContactPair>& touches) {
  if (mover.geometry->isSurface()) return;
  const Convex shape = mover.geometry->convex();
  // A fast mover looks farther: a sweep gap of 0.05 gives a reach of 0.06, and a negative one
  // counts as zero.
  const double reach = kRestingGap + std::max(mover.sweepGap, 0.0f);
  index.Visit(shape.Volume(reach), index.layersMeeting(mover.layer), [&](const Solid& other) {
    if (!CanTouch(mover, other) || LeavesPairTo(mover, other)) return;
    const Separation apart = other.geometry->SeparationFrom(shape, reach);
    // A trigger needs a real touch, while for two solids being within reach is enough.
    if (apart.gap > (mover.isTrigger || other.isTrigger ? kTouchingGap : reach)) return;
    touches.push_back(ContactPair::Between(mover, other, apart.point, apart.normal));
  });
}

void Call(ContactListener& listener, Stage stage, bool isTrigger, const Collision& collision) {
  if (isTrigger) {
    if (stage == Stage::Enter) listener.OnTriggerEnter(*collision.collider);
    if (stage == Stage::Stay) listener.OnTriggerStay(*collision.collider);
    if (stage == Stage::Exit) listener.OnTriggerExit(*collision.collider);
  } else {
    if (stage == Stage::Enter) listener.OnCollisionEnter(collision);
    if (stage == Stage::Stay) listener.OnCollisionStay(collision);
    if (stage == Stage::Exit) listener.OnCollisionExit(collision);
  }
}

void TellObject(const SceneObject& object, Stage stage, bool isTrigger, const Collision& collision) {
  // An inactive object hears nothing, not even an exit.
  if (!object.activeInHierarchy()) return;
  for (const Ref<ContactListener>& listener : object.GetAll<ContactListener>()) {
    Guarded(listener.As<Object>().get(), [&] { Call(*listener, stage, isTrigger, collision); });
  }
}

void TellSide(const Collider& own, Stage stage, bool isTrigger, const Collision& collision) {
  TellObject(own.object(), stage, isTrigger, collision);
  const Ref<RigidBody> body = own.body();
  // A listener beside the body also hears of contacts of colliders on child objects. The
  // comparison keeps it from being told twice when both sit on one object.
  if (body && &body->object() != &own.object()) TellObject(body->object(), stage, isTrigger, collision);
}

void Tell(const ContactPair& touch, Stage stage) {
  if (!touch.first || !touch.second) return;
  Collider &first = *touch.first, &second = *touch.second;
  // An earlier listener may have switched one of them off.
  if (stage != Stage::Exit && !(first.isActiveAndEnabled() && second.isActiveAndEnabled())) return;
  // Each side is handed the other collider, and the second gets the normal turned round.
  TellSide(first, stage, touch.isTrigger, {second, second.object(), touch.point, touch.normal});
  TellSide(second, stage, touch.isTrigger, {first, first.object(), touch.point, -touch.normal});
}

// A sleeping body must notice what comes to push it, and the loss of what it lay on.
void WakeBoth(const ContactPair& touch) {
  if (touch.isTrigger) return;
  for (const Ref<Collider>& collider : {touch.first, touch.second}) {
    if (const Ref<RigidBody> body = collider ? collider->body() : nullptr) Actor::Wake(*body);
  }
}

bool Holds(const std::vector<ContactPair>& touches, const ContactPair& touch) {
  // Works only on a list sorted by key.
  return std::ranges::binary_search(touches, touch.key, {}, &ContactPair::key);
}

}  // namespace

ContactPair ContactPair::Between(const Solid& a, const Solid& b, const btVector3& point,
                                 const btVector3& normal) {
  // Swapping the two turns the normal as well, so serials 7 and 3 give the key {3, 7} and the same
  // contact whichever solid comes first.
  if (a.serial > b.serial) return Between(b, a, point, -normal);
  return {{a.serial, b.serial},       a.collider,        b.collider,
          a.isTrigger || b.isTrigger, FromBullet(point), FromBullet(normal)};
}

void Contacts::Update(const SolidIndex& index, const std::vector<Solid*>& movers,
                      std::vector<ContactPair> bumps) {
  const std::vector<ContactPair> before = std::exchange(touches_, std::move(bumps));
  for (const Solid* mover : movers) FindTouches(index, *mover, touches_);
  // The sort has to be stable: bumps stand first in the list, so where a pair was also found by
  // search, `unique` keeps the point and normal of the bump.
  std::ranges::stable_sort(touches_, {}, &ContactPair::key);
  touches_.erase(std::ranges::unique(touches_, {}, &ContactPair::key).begin(), touches_.end());

  for (const ContactPair& touch : before) {
    if (Holds(touches_, touch)) continue;
    WakeBoth(touch);
    Tell(touch, Stage::Exit);
  }
  for (const ContactPair& touch : touches_) {
    const bool known = Holds(before, touch);
    // Only a new contact wakes the bodies. Waking them on every stay would never let a resting
    // pile sleep.
    if (!known) WakeBoth(touch);
    Tell(touch, known ? Stage::Stay : Stage::Enter);
  }
}

}  // namespace engine
