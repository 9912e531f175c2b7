/*
 * Builds the base poses by chaining edits on a KeyPose. Stand is the root: the other three start
 * from it and override what differs, so a change to Stand reaches them all.
 */
#include "content/clips/poses.h"

namespace content {

KeyPose Stand() {
  return KeyPose().Hips({0, 0.96f, 0.01f}).Feet({kStanceWidth, 0, 0}, 0, 7).Arms(-2, 10, 16, 10).Fists(0.25f);
}

KeyPose Crouch(float depth) {
  // The edits scale with depth: at 0.5 the body shifts by (0, -0.24, -0.09).
  return Stand()
      .Shift(Vec3(0, -0.48f, -0.18f) * depth)
      .Pelvis(32 * depth)
      .Spine(20 * depth)
      .Head(-36 * depth)
      .Arms(60 * depth, 10 + 10 * depth, 16 + 40 * depth, 10);
}

KeyPose Stride(Side leading) {
  const KeyPose right = Stand()
                            .Hips({0, 0.9f, 0})
                            .Pelvis(8, -6)
                            .Spine(4, 16)
                            .Head(-8, -10)
                            .Foot(kR, {0.07f, 0, 0.2f})
                            .Leg(kL, -8, 85, 0, 30)
                            .Arm(kL, 35, 12, 90, 20)
                            .Arm(kR, -30, 14, 75, 15)
                            .Fists(0.7f);
  // The pose is written for a right landing, and the left is its mirror, so the two match.
  return leading == kR ? right : right.Mirrored();
}

KeyPose Airborne() {
  return Stand()
      .Pelvis(6)
      .Spine(6)
      .Head(8)
      .Leg(kL, 38, 55, 6)
      .Leg(kR, 14, 42, 6)
      .Arms(25, 62, 40)
      .Fists(0.1f);
}

}  // namespace content
