/*
 * Tells a balancing body's footing from short physics probes round its feet, or from the tags of
 * what they touch, and eases the animator into the matching posture. The probes keep no state, so
 * a caller can ask at each physics step and hand the answer to the posing function.
 */
#include "game/core/locomotion/beam_probe.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "game/core/systems/animator_parameters.h"

namespace Kelvo_ThirdPerson {
namespace {

constexpr float kProbeSpread = 0.3f;

}  // namespace

BeamFooting ProbeBeam(const SceneObject& body, LayerMask groundLayer) {
  const Vec3 feet = body.position(), reach = kUp * 0.2f;
  const auto hasGround = [&](Vec3 way) {
    const Vec3 point = feet + way * kProbeSpread;
    // Each capsule spans 0.2 m above and below the feet, so a small step or slope still counts as
    // ground.
    return Physics::AnyInCapsule(point + reach, point - reach, 0.1f, groundLayer);
  };
  const bool front = hasGround(body.forward()), back = hasGround(-body.forward());
  int supports = front + back + hasGround(body.right()) + hasGround(-body.right());
  // Ground before or behind but none under the centre costs a support, so three hits round a gap
  // count as two. Four hits still leave three, which is not narrow.
  if ((front || back) && !Physics::Linecast(feet + reach, feet - reach, groundLayer)) --supports;
  // Along a beam only front and back hit, across it only right and left: two supports either way,
  // and narrow. At the straight edge of a wide floor three remain, and the body walks normally.
  return {supports < 3, front && back};
}

bool StandsOnTaggedBeam(const SceneObject& body) {
  // The sphere's lowest point lies 0.05 m below the feet (0.15 - 0.2) on an unscaled body, so it
  // touches what the body stands on.
  const auto underfoot = Physics::AllInSphere(body.TransformPoint({0, 0.15f, 0.07f}), 0.2f, kAllLayers);
  return std::ranges::any_of(underfoot, [](const Ref<Collider>& collider) {
    const std::string& tag = collider->object().tag;
    return tag == "NarrowBeam" || tag == "SwingableLedge";
  });
}

bool HasGroundAheadAndBehind(const SceneObject& body, float footRayHeight, float footOffset,
                             LayerMask groundLayer) {
  const auto hasGround = [&](Vec3 way) {
    // With a ray height of 0.8 and an offset of 0.1 the ball starts 0.4 m above the feet and its
    // centre travels to 0.5 m below them.
    const Vec3 origin = body.position() + kUp * (footRayHeight / 2) + way * kProbeSpread;
    return Physics::SphereCast(origin, 0.1f, kDown, footRayHeight + footOffset, groundLayer).found;
  };
  return hasGround(-body.forward()) && hasGround(body.forward());
}

void PoseForBeam(Animator& animator, bool onBeam, const std::function<bool()>& runsAlong) {
  animator.SetFloat(AnimatorParameters::idleType, onBeam, 0.2f, Time::delta());
  // This tests the eased value and not `onBeam`, so the crouch goes on being steered while the
  // posture fades out after the beam.
  if (animator.GetFloat(AnimatorParameters::idleType) <= 0.2f) return;
  animator.SetFloat(AnimatorParameters::crouchType, runsAlong() ? 0 : 1, 0.2f, Time::delta());
}

}  // namespace Kelvo_ThirdPerson
