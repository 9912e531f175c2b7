/*
 * Turns a joint's settings into a Bullet constraint and pulls the joined bodies together after a
 * substep. Both need the library bodies of the two actors to exist.
 */
#include "engine/physics/internal/joint_link.h"

namespace engine {
namespace {

constexpr float kMaxSideSwing = 75;       // The angles become ambiguous at 90.
constexpr double kFrictionPerKilo = 0.1;  // Newton metres. It lets a ragdoll come to rest.
constexpr double kAllowedGap = 0.01;

// Swing, side swing and twist as x, y and z.
btMatrix3x3 Axes(const Joint& joint) {
  const btVector3 x = ToBullet(joint.swingAxis).normalized();
  // The third axis is the twist axis made square to the swing axis. Swing (1, 0, 0) and twist (0,
  // 0, 1) give (0, 1, 0) for the side swing.
  const btVector3 y = ToBullet(joint.twistAxis).cross(x).safeNormalize();
  return btMatrix3x3(x, y, x.cross(y)).transpose();
}

}  // namespace

void JointLink::BuildConstraint(Actor& own, Actor& connected) {
  btRigidBody &a = *own.simulated(), &b = *connected.simulated();
  const btVector3 pivot = ToBullet(joint->object().TransformPoint(joint->anchor));
  const btTransform frameA(Axes(*joint), a.getCenterOfMassTransform().invXform(pivot));
  // The rest rotation carries the axes over to the connected body, so the angles are zero in the
  // rest pose.
  const btTransform frameB(btMatrix3x3(ToBullet(joint->restRotation())) * Axes(*joint),
                           b.getCenterOfMassTransform().invXform(pivot));
  constraint = std::make_unique<btGeneric6DofSpring2Constraint>(a, b, frameA, frameB);

  const float side = std::min(joint->sideSwing, kMaxSideSwing);
  const Vec3 low{joint->minSwing, -side, -joint->twist}, high{joint->maxSwing, side, joint->twist};
  for (int axis = 0; axis < 3; ++axis) {
    const double now = constraint->getAngle(axis);
    constraint->setLimit(axis, 0, 0);
    // The limits are widened to take in the present angle, so a joint that starts outside them is
    // not snapped back: with a maximum of 30 degrees and 40 now, 40 is allowed.
    constraint->setLimit(3 + axis, std::min<double>(low[axis] * kDegToRad, now),
                         std::max<double>(high[axis] * kDegToRad, now));
    constraint->enableMotor(3 + axis, true);
    // The motor's target speed stays at zero, so it acts as friction: 1 Nm for 10 kg.
    constraint->setMaxMotorForce(3 + axis, kFrictionPerKilo * body->mass);
  }
}

void JointLink::CloseGap() const {
  btRigidBody &a = constraint->getRigidBodyA(), &b = constraint->getRigidBodyB();
  btTransform frame = a.getCenterOfMassTransform();
  const btVector3 gap = b.getCenterOfMassTransform()(constraint->getFrameOffsetB().getOrigin()) -
                        frame(constraint->getFrameOffsetA().getOrigin());
  if (a.isKinematicObject() || gap.length() <= kAllowedGap) return;
  // Moves the joint's own body alone. A gap of 0.05 is closed by 0.04 and leaves the allowed 0.01.
  frame.getOrigin() += gap * (1 - kAllowedGap / gap.length());
  a.setCenterOfMassTransform(frame);
}

}  // namespace engine
