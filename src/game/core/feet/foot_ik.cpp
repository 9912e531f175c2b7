#include "game/core/feet/foot_ik.h"

#include "game/core/feet/sole_guard.h"
#include "game/core/feet/trunk_guard.h"

#include "game/core/scanner/ledge_layer.h"
#include "game/core/systems/animator_parameters.h"

namespace Kelvo_ThirdPerson {
namespace {

constexpr float kRotationShare = 0.6f;  // Of the position's weight.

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
  if (!enableFootIK) return;
  SetFootIK();
  const SystemState focused = playerController->FocusedSystemState();
  if (focused == SystemState::Climbing && !StandsOnGround(object(), groundLayer)) return;
  const bool running = focused == SystemState::Locomotion;
  for (const Limb limb : kLimbs) KeepLimbOutOfWalls(*animator, limb, groundLayer, running);
}

// On the ground only: the moves of the other systems reach for what is ahead and place the body themselves.
void FootIK::Constrain(Animator&) {
  if (enableFootIK && playerController->FocusedSystemState() == SystemState::Locomotion)
    KeepTrunkOutOfWalls(*animator, groundLayer);
}

void FootIK::SetFootIK() {
  const SystemState focused = playerController->FocusedSystemState();
  if (focused == SystemState::Climbing) return;  // The hang's own IK places the feet and hands.
  for (const Limb hand : {Limb::LeftHand, Limb::RightHand}) KeepHandOutOfGround(*animator, hand, groundLayer);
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

void FootIK::Place(Limb foot, FootGoal goal) {
  places_[Index(foot)] = goal.place;
  PlaceFoot(*animator, foot, goal, root->position() - position(), groundLayer);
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
  offs = Lerp(offs, (groundHeight - position().y) * share, ChaseFraction(hipIKSmooth, Time::delta()));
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
