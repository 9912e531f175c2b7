#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/time.h"

namespace engine {

// An upright capsule that walks: it slides along walls, steps up, and keeps off steep slopes. It has no
// gravity of its own. Writing its transform moves it without collision.
class CharacterController : public CapsuleCollider {
 public:
  explicit CharacterController(float radius = 0.5f, float height = 2, Vec3 center = kZero)
      : CapsuleCollider(radius, height, center) {}

  float slopeLimit = 45;    // Degrees. It neither climbs nor rests on anything steeper.
  float stepOffset = 0.3f;  // Tallest step walked over, in metres.
  float skinWidth = 0.02f;  // The gap kept all round the capsule, so also under it.

  // Leaves any overlap first, then goes as far as it can. Does nothing while disabled.
  void Move(Vec3 displacement) { Move(displacement, Time::delta()); }
  // A move made over `seconds`, a piece of the frame: the velocity is taken over those.
  void Move(Vec3 displacement, float seconds);
  Vec3 velocity() const { return velocity_; }    // Of the last move, over the frame time.
  bool isGrounded() const { return grounded_; }  // The last move ended on something it can stand on.

  float sweepGap() const override { return skinWidth; }

 private:
  Vec3 velocity_;
  bool grounded_ = false;
};

}  // namespace engine
