/*
 * Builds poses by chaining: a method copies the pose, changes the copy through With and returns
 * it, so a base pose can serve many variants. Limbs are either swung by angles from the body or
 * placed at a point in clip space, whereas the hips are stored relative to the root. Angles for an
 * arm or leg are written for the right side and mirrored for the left; single points and
 * directions are taken as given. Order matters, as Arm, Leg and Foot reset most of their limb.
 */
#include "content/clips/key_pose.h"

namespace content {
namespace {

Quat Tip(float pitch, float yaw, float roll) { return Euler(pitch, yaw, -roll); }
Quat Sided(Side side, Quat forRight) { return side == kL ? Mirrored(forRight) : forRight; }
Vec3 Sided(Side side, Vec3 forRight) { return side == kL ? Mirrored(forRight) : forRight; }

// At 45 degrees down and out, and at right angles to kRestBackOfHand, as LookRotation needs to fix
// the hand's turn.
constexpr Vec3 kRestFingers{0.7071f, -0.7071f, 0};  // Of the right hand.
constexpr Vec3 kRestBackOfHand{0.7071f, 0.7071f, 0};

}  // namespace

template <class Change>
KeyPose KeyPose::With(const Change& change) const {
  // The change works on a copy, so it can still read the old values from `this`; At and Mirrored
  // depend on that.
  KeyPose changed = *this;
  change(changed);
  return changed;
}

template <class Change>
KeyPose KeyPose::With(Limb limb, const Change& change) const {
  return With([&](KeyPose& pose) { change(pose.limbs_[Index(limb)]); });
}

KeyPose KeyPose::At(Vec3 position, float yaw) const {
  // The move from the old root to the new one. Placed limbs are in clip space and must be carried
  // along, while the hips, relative to the root, follow by themselves.
  const Pose carry = Pose{position, Yaw(yaw)} * Inverse(root());
  return With([&](KeyPose& pose) {
    for (LimbPose& limb : pose.limbs_) {
      limb.place = carry.TransformPoint(limb.place);
      limb.joint = carry.rotation * limb.joint;
      limb.heading += yaw - yaw_;
      if (limb.facing) limb.facing = carry.rotation * *limb.facing;
    }
    pose.root_ = position;
    pose.yaw_ = yaw;
  });
}

KeyPose KeyPose::RootAt(Vec3 position) const {
  // The argument of Hips is taken with the old root, then stored against the new one, so the body
  // stays where it was. With the root moved from 0 to 1 ahead, hips at 0 are stored as -1.
  return With([&](KeyPose& pose) { pose.root_ = position; }).Hips(root().TransformPoint(hips_));
}

KeyPose KeyPose::Hips(Vec3 position) const {
  return With([&](KeyPose& pose) { pose.hips_ = root().InverseTransformPoint(position); });
}

KeyPose KeyPose::Shift(Vec3 hipsOffset) const {
  // Adds up over calls, in the root's space: -0.06 and then -0.04 lower the hips by 0.1.
  return With([&](KeyPose& pose) { pose.hips_ += hipsOffset; });
}

KeyPose KeyPose::Pelvis(float pitch, float yaw, float roll) const {
  return With([&](KeyPose& pose) { pose.pelvis_ = Tip(pitch, yaw, roll); });
}

KeyPose KeyPose::Spine(float pitch, float yaw, float roll) const {
  return With([&](KeyPose& pose) { pose.spine_ = Tip(pitch, yaw, roll); });
}

KeyPose KeyPose::Head(float pitch, float yaw, float roll) const {
  return With([&](KeyPose& pose) { pose.head_ = Tip(pitch, yaw, roll); });
}

KeyPose KeyPose::Arm(Side side, float forward, float out, float elbow, float inward) const {
  // The turns apply from right to left. The first brings the resting arm from 45 degrees down to
  // hanging, so zero angles mean an arm straight down; `forward` comes last.
  const Quat swing =
      AngleAxis(-forward, kRight) * AngleAxis(out, kForward) * Yaw(-inward) * AngleAxis(-45, kForward);
  return With(HandOf(side), [&](LimbPose& arm) {
    // Keeps only the wrist and the fist. A Hand or Elbow set earlier is dropped, so call those
    // after Arm.
    arm = {.swing = Sided(side, swing), .bend = elbow, .end = arm.end, .curl = arm.curl};
  });
}

KeyPose KeyPose::Hand(Side side, Vec3 wrist) const {
  return With(HandOf(side), [&](LimbPose& arm) {
    arm.placed = true;
    arm.place = wrist;
  });
}

KeyPose KeyPose::Hand(Side side, Vec3 wrist, Vec3 fingersPoint, Vec3 palmFaces) const {
  const Quat rest = LookRotation(Sided(side, kRestFingers), Sided(side, kRestBackOfHand));
  return Hand(side, wrist).With(HandOf(side), [&](LimbPose& arm) {
    // The turn that takes the resting hand to the wanted one; the back of the hand looks away from
    // the palm. The two directions must not be parallel.
    arm.facing = LookRotation(fingersPoint, -palmFaces) * Inverse(rest);
  });
}

KeyPose KeyPose::Wrist(Side side, float towardPalm, float palmDown) const {
  const Quat turn = AngleAxis(palmDown, kRestFingers) * AngleAxis(-towardPalm, kForward);
  return With(HandOf(side), [&](LimbPose& arm) { arm.end = Sided(side, turn); });
}

KeyPose KeyPose::Fist(Side side, float closed) const {
  return With(HandOf(side), [&](LimbPose& arm) { arm.curl = closed; });
}

KeyPose KeyPose::Elbow(Side side, Vec3 points) const {
  return With(HandOf(side), [&](LimbPose& arm) { arm.joint = points; });
}

KeyPose KeyPose::Foot(Side side, Vec3 sole, float pitch, float yaw) const {
  return With(FootOf(side), [&](LimbPose& leg) {
    // The yaw counts from the root's yaw at the time of the call. The knee's direction is kept,
    // but the angles from Leg are reset.
    leg = {true, sole, pitch, yaw_ + yaw, Euler(pitch, yaw_ + yaw, 0), leg.joint};
  });
}

KeyPose KeyPose::Ankle(Side side, Vec3 ankle, float pitch, float yaw) const {
  return Foot(side, ankle - kUp * kAnkleHeight, pitch, yaw).With(FootOf(side), [](LimbPose& leg) {
    // The pitch stays in the facing only, so that tipping the foot does not move the ankle off the
    // given point.
    leg.heelLift = 0;
  });
}

KeyPose KeyPose::Leg(Side side, float forward, float knee, float out, float toesDown) const {
  const Quat swing = AngleAxis(-forward, kRight) * AngleAxis(out, kForward);
  return With(FootOf(side), [&](LimbPose& leg) {
    // Resets the whole leg, its place and knee direction too. The turn of the toes needs no
    // mirroring, since a turn about the sideways axis is its own mirror image.
    leg = {.swing = Sided(side, swing), .bend = knee, .end = AngleAxis(toesDown, kRight)};
  });
}

KeyPose KeyPose::Knee(Side side, Vec3 points) const {
  return With(FootOf(side), [&](LimbPose& leg) { leg.joint = points; });
}

KeyPose KeyPose::Arms(float forward, float out, float elbow, float inward) const {
  return Arm(kL, forward, out, elbow, inward).Arm(kR, forward, out, elbow, inward);
}

// A point is not mirrored by Hand, so it is done here: a wrist at x 0.3 puts the left one at -0.3.
// Arms can pass its angles on unchanged.
KeyPose KeyPose::Hands(Vec3 wrist) const { return Hand(kL, Sided(kL, wrist)).Hand(kR, wrist); }

KeyPose KeyPose::Hands(Vec3 wrist, Vec3 fingersPoint, Vec3 palmFaces) const {
  return Hand(kL, Sided(kL, wrist), Sided(kL, fingersPoint), Sided(kL, palmFaces))
      .Hand(kR, wrist, fingersPoint, palmFaces);
}

KeyPose KeyPose::Fists(float closed) const { return Fist(kL, closed).Fist(kR, closed); }

KeyPose KeyPose::Feet(Vec3 sole, float pitch, float yaw) const {
  // Foot does not mirror its yaw either: 7 turns the left foot by -7, so both point outward.
  return Foot(kL, Sided(kL, sole), pitch, -yaw).Foot(kR, sole, pitch, yaw);
}

KeyPose KeyPose::Legs(float forward, float knee, float out, float toesDown) const {
  return Leg(kL, forward, knee, out, toesDown).Leg(kR, forward, knee, out, toesDown);
}

KeyPose KeyPose::Mirrored() const {
  return With([&](KeyPose& pose) {
    pose.yaw_ = -yaw_;
    for (Vec3* vector : {&pose.root_, &pose.hips_}) *vector = engine::Mirrored(*vector);
    for (Quat* turn : {&pose.pelvis_, &pose.spine_, &pose.head_}) *turn = engine::Mirrored(*turn);
    for (const Limb which : kLimbs) {
      // Reads from the untouched original, so the swap of left and right overwrites nothing still
      // needed. Bend, curl and heel lift have no side and are copied as they are.
      LimbPose& other = pose.limbs_[Index(Opposite(which))] = limb(which);
      other.heading = -other.heading;
      for (Vec3* vector : {&other.place, &other.joint}) *vector = engine::Mirrored(*vector);
      for (Quat* turn : {&other.swing, &other.end}) *turn = engine::Mirrored(*turn);
      if (other.facing) other.facing = engine::Mirrored(*other.facing);
    }
  });
}

}  // namespace content
