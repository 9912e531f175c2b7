/*
 * Moves a rigid body along a list of points, one physics step at a time: it probes the ground,
 * then turns and strides toward the current point. Coming within reach of an ordinary point
 * advances the index, and the last one teleports the body back to the first. A jump point launches
 * it toward the following point once it is grounded.
 */
#include "game/modes/escape_run/extras/parkour_ai.h"

#include "engine/physics/queries.h"

namespace {

constexpr float kClearance = 0.5f;  // Of a raised arc over its landing point.

}  // namespace

void ParkourAI::OnStart() {
  rb = Get<RigidBody>();
  anim = Get<Animator>();
  rb->freezeRotation = true;
}

void ParkourAI::OnPhysicsStep() {
  CheckGround();
  if (!std::exchange(didTeleport, false) && !isJumping) MoveToPoint();
}

// The ray starts 0.1 above the position, so the default 0.35 reaches 0.25 below it.
void ParkourAI::CheckGround() {
  isGrounded = Physics::Raycast(position() + kUp * 0.1f, kDown, groundCheckDistance, groundLayer).found;
}

void ParkourAI::MoveToPoint() {
  if (points.empty()) return;
  if (currentIndex < 0 || currentIndex >= std::ssize(points)) currentIndex = 0;
  const Ref<SceneObject> point = points[currentIndex];
  if (!point) return;
  StepToward(point->position());
  if (point->tag == "JumpPoint") {
    if (onLastPoint()) return LogWarning("ParkourAI: JumpPoint '{}' has no landing point.", point->name);
    // The index moves on to the landing point here, so walking resumes toward it after take-off.
    if (isGrounded) PerformJump(*points[++currentIndex]);
  } else if (Distance(position(), point->position()) <= reachDistance) {
    onLastPoint() ? InstantReset() : void(++currentIndex);
  }
}

void ParkourAI::StepToward(Vec3 point) {
  const Vec3 way = Flat(point - position());
  // A direction this short gives no usable heading, so the body keeps the one it has.
  if (SqrLength(way) > 0.001f)
    object().SetRotation(Slerp(rotation(), LookRotation(way), rotateSpeed * Time::physicsStep()));
  rb->MovePosition(position() + forward() * (moveSpeed * Time::physicsStep()));
  if (anim) anim->SetFloat("Speed", 1);
}

void ParkourAI::PerformJump(const SceneObject& landingPoint) {
  isJumping = true;
  rb->velocity = CalculateJumpVelocity(position(), landingPoint.position(), jumpArcHeight);
  if (anim) anim->SetTrigger("Jump");
  CallLater("EndJump", 0.15f, [this] { EndJump(); });
}

// Adds the time up to the top and the time down to the end. With gravity -10, height 2 and level
// ground, each takes 0.63 seconds and the upward speed is 6.3.
Vec3 ParkourAI::CalculateJumpVelocity(Vec3 start, Vec3 end, float height) {
  const float g = Physics::kGravity.y, rise = end.y - start.y;
  height = std::max(height, 0.0f);
  // An end at or above the top would break the second root: a rise of 3 with height 2 gets 3.5.
  if (rise >= height) height = rise + kClearance;
  const float seconds = std::sqrt(-2 * height / g) + std::sqrt(2 * (rise - height) / g);
  return WithY((end - start) / seconds, std::sqrt(-2 * g * height));
}

void ParkourAI::InstantReset() {
  currentIndex = 0;
  rb->velocity = rb->angularVelocity = kZero;
  object().SetPose(points.front()->pose());
  rb->MovePosition(position());  // In place of this step's stride, which would carry it back.
  isJumping = false;
  didTeleport = true;
  if (anim) anim->Play("Idle");
}
