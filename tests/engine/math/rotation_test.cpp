/*
 * Pins down the conventions of the rotation functions: handedness, the order of the Euler angles,
 * the range of the angles read back, and finite answers where a direction is zero or ambiguous.
 */
#include "engine/math/rotation.h"

#include "engine/scene/random.h"
#include "support/test_world.h"

using namespace engine;

TEST(Rotation, IsLeftHandedAndAppliesRollThenPitchThenYaw) {
  EXPECT_TRUE(Near(Euler(0, 90, 0) * kForward, kRight));
  EXPECT_TRUE(Near(Euler(90, 0, 0) * kForward, kDown));
  // Only roll, pitch, yaw gives this: right rolls to up, pitches to forward and yaws back to
  // right. The reverse order would end at left.
  EXPECT_TRUE(Near(Euler(90, 90, 90) * kRight, kRight));
  EXPECT_NEAR(SignedAngle(kForward, kLeft, kUp), -90, 1e-3);
  EXPECT_TRUE(Near(EulerAngles(Euler(-20, -90, 10)), {340, 270, 10}, 1e-2f));
}

TEST(Rotation, ConversionsRoundTrip) {
  RandomStream random;
  for (int i = 0; i < 200; ++i) {
    // The first two rounds use pitches of 90 and -90, where yaw and roll turn about the same axis
    // and many angle triples mean one rotation. Hence rotations are compared, not angles.
    const float pitch = i < 2 ? 90.0f - 180 * i : random.Range(-180.0f, 180.0f);
    const Quat rotation = Euler({pitch, random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f)});
    EXPECT_LT(Angle(Euler(EulerAngles(rotation)), rotation), 0.05f);
    EXPECT_LT(Angle(LookRotation(rotation * kForward, rotation * kUp), rotation), 0.05f);
    EXPECT_TRUE(Near(FromToRotation(kUp, rotation * kUp) * kUp, rotation * kUp, 1e-3f));
  }
}

TEST(Rotation, DegenerateDirectionsStayFinite) {
  EXPECT_EQ(LookRotation(kZero), kIdentity);
  EXPECT_TRUE(Near(LookRotation(kUp) * kForward, kUp));
  EXPECT_TRUE(Near(FromToRotation(kForward, kBack) * kUp, kUp));
  EXPECT_EQ(Normalized(kZero), kZero);
  EXPECT_EQ(Angle(kZero, kUp), 0);
}
