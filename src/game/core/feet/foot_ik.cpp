#include "game/core/feet/foot_ik.h"

#include "game/core/scanner/ledge_layer.h"
#include "game/core/systems/animator_parameters.h"

namespace Kelvo_ThirdPerson {
namespace {

constexpr float kRotationShare = 0.6f;  // Of the position's weight.
constexpr float kSoleHalfWidth = 0.04f;
constexpr float kArchLength = 0.065f;  // Halfway from the ankle to the ball, where a step's edge may poke up.
constexpr float kShoeHeight = 0.08f;   // Over the heel and the ball, which meet the risers of steps.
constexpr float kGroundReach = 0.5f;   // Above a sole point, where the probe for the ground under it starts.

// Inside a solid, or below a surface such as a terrain's, which is solid underneath; below a ledge is not
// in it.
bool IsUnder(const Hit& ground, Vec3 sole) {
  return ground.point.y > sole.y && (ground.collider->Shape().kind == ColliderShape::Kind::Triangles ||
                                     ground.collider->ClosestPoint(sole) == sole);
}

}  // namespace

void FootIK::OnCreate() {
  animator = Get<Animator>();
  playerController = Get<PlayerController>();
  groundLayer |= LedgeLayerBit();
}

// In every state: an offset left over from the ground would hold a climber's hands off the ledge.
void FootIK::OnFrame() {
  if (IkEnabled) root->SetLocalPosition(kZero);
}

void FootIK::OnAnimatorIk(Animator&) {
  if (enableFootIK) SetFootIK();
}

void FootIK::SetFootIK() {
  const SystemState focused = playerController->FocusedSystemState();
  if (focused == SystemState::Climbing) return;  // The hang's own IK places the feet.
  if (focused != SystemState::Locomotion) return KeepOutOfGround();
  if (!IkEnabled) return FadeOut();

  const Footing feet[] = {Probe(Limb::RightFoot, "rightFootIK"), Probe(Limb::LeftFoot, "leftFootIK")};
  const Vec3 lowered = LowerBody(std::min(feet[0].height, feet[1].height));
  const bool onTiptoe = animator->GetFloat(AnimatorParameters::crouchType) > 0.5f &&
                        animator->GetFloat(AnimatorParameters::idleType) >= 0.5f;
  const float stillness = Clamp01(1 - 2 * animator->GetFloat(AnimatorParameters::moveAmount));
  for (const Footing& footing : feet) {
    Place(footing.foot,
          {Aim(footing, footOffset + (onTiptoe ? 0.05f : 0), lowered), footing.weight * stillness,
           onTiptoe ? 0 : footing.weight * kRotationShare * stillness});
  }
  ikSmooth = Clamp01(ikSmooth + 0.1f * Time::delta());
  prevPos = position();
}

void FootIK::FadeOut() {
  ikSmooth = Clamp01(ikSmooth - 0.2f * Time::delta());
  for (const Limb foot : {Limb::LeftFoot, Limb::RightFoot})
    Place(foot, {places_[Index(foot)], ikSmooth, kRotationShare * ikSmooth});
}

// While another system moves the body, its clips alone place the feet, but not into the ground.
void FootIK::KeepOutOfGround() {
  for (const Limb foot : {Limb::LeftFoot, Limb::RightFoot}) Place(foot, {});
}

// Sets the goal, unless the foot would then sink into the ground: whatever the speed, and with the
// placement on or off, it is lifted straight up onto it. Walking up a ramp, a clip's stride made for level
// ground puts the leading toes into it; on steps, a sole that bridges an edge has the edge in its middle.
void FootIK::Place(Limb foot, Goal goal) {
  places_[Index(foot)] = goal.place;
  const Vec3 shift = root->position() - position();  // The skeleton's, which the goal leaves out.
  const SceneObject& ankle = *animator->bone(EndBone(foot));
  Pose planned{Lerp(ankle.position(), goal.place.position + shift, goal.positionWeight),
               Slerp(ankle.rotation(), goal.place.rotation, goal.rotationWeight)};
  const float depth = SoleDepth(foot, planned);
  if (depth > 0) {
    planned.position += kUp * depth;
    goal = {{planned.position - shift, planned.rotation}, 1, 1};
  }
  animator->SetIkPosition(foot, goal.place.position);
  animator->SetIkRotation(foot, goal.place.rotation);
  animator->SetIkPositionWeight(foot, goal.positionWeight);
  animator->SetIkRotationWeight(foot, goal.rotationWeight);
}

// How far the lowest point of the sole, and of the shoe's top over heel and ball, would be below the ground
// over it, with the ankle at `ankle` and the toes bent as the clip bends them.
float FootIK::SoleDepth(Limb foot, const Pose& ankle) const {
  const SceneObject& animatedAnkle = *animator->bone(EndBone(foot));
  const Bone toes = static_cast<Bone>(Index(EndBone(foot)) + 1);  // The toes follow their foot.
  const Pose toePose = ankle * (Inverse(animatedAnkle.pose()) * animator->bone(toes)->pose());
  const float ballHeight = RestPosition(toes).y;
  float depth = 0;
  for (const float side : {-kSoleHalfWidth, kSoleHalfWidth}) {
    for (const Vec3 sole : {ankle.TransformPoint({side, -kAnkleHeight, -kHeelLength}),
                            ankle.TransformPoint({side, kShoeHeight - kAnkleHeight, -kHeelLength}),
                            ankle.TransformPoint({side, -kAnkleHeight, 0}),
                            ankle.TransformPoint({side, -kAnkleHeight, kArchLength}),
                            toePose.TransformPoint({side, -ballHeight, 0}),
                            toePose.TransformPoint({side, kShoeHeight - ballHeight, 0}),
                            toePose.TransformPoint({side * 0.5f, -ballHeight, kToeLength})}) {
      const Hit ground = Physics::Raycast(sole + kUp * kGroundReach, kDown, kGroundReach * 2, groundLayer);
      if (ground && IsUnder(ground, sole)) depth = std::max(depth, ground.point.y - sole.y);
    }
  }
  return depth;
}

FootIK::Footing FootIK::Probe(Limb foot, ParameterId curve) const {
  const Vec3 ankle = animator->bone(EndBone(foot))->position();
  const Hit ground = Physics::SphereCast(ankle + kUp * (footRayHeight / 2), 0.1f, kDown,
                                         footRayHeight + footOffset, groundLayer);
  const float sole = ankle.y - footOffset;
  const bool grounded = ground && ground.point.y > sole;
  return {foot, ground, ground ? ground.point.y : sole, grounded ? 1 : animator->GetFloat(curve)};
}

// The hips are the animator's to write, so the whole offset goes to the root above them.
Vec3 FootIK::LowerBody(float groundHeight) {
  const float share = animator->GetFloat(AnimatorParameters::idleType) < 0.5f ? 0.1f : 1;
  offs = Lerp(offs, (groundHeight - position().y) * share, Time::delta() * hipIKSmooth);
  const Vec3 lowered = animator->bone(Bone::Hips)->up() * offs;
  root->SetLocalPosition(lowered);
  return lowered;
}

Pose FootIK::Aim(const Footing& footing, float ankleHeight, Vec3 lowered) {
  if (!footing.ground) {
    // Or a clip's curve would pull the foot back to wherever it last had ground.
    const SceneObject& ankle = *animator->bone(EndBone(footing.foot));
    return {ankle.position() - object().TransformDirection(lowered), ankle.rotation()};
  }
  const Vec3 normal = footing.ground.normal;
  const Quat tilt = RotateTowards(kIdentity, FromToRotation(up(), normal), footAngleLimit);
  return {footing.ground.point + normal * ankleHeight - lowered, tilt * rotation()};
}

}  // namespace Kelvo_ThirdPerson
