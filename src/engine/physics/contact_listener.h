#pragma once

#include "engine/physics/collider.h"

namespace engine {

struct Collision {
  Ref<Collider> collider;   // The other side's.
  Ref<SceneObject> object;  // That collider's.
  Vec3 point;
  Vec3 normal;  // Out of the other collider.
};

// For a component on the object of a collider or of its rigid body. Both sides hear of a contact after
// each physics step, disabled components too. One side must have a rigid body (kinematic will do) or be
// a character controller. A collider that is switched off leaves; one that is destroyed just goes.
class ContactListener {
 public:
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}

 protected:
  ~ContactListener() = default;
};

}  // namespace engine
