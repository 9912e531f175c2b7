#include "content/clips/parkour/hang_poses.h"

namespace content {
namespace {

constexpr Vec3 kBracedAnkle{0.15f, 0.6f, 0.32f};
constexpr Vec3 kPalmOnTop = kEdge + Vec3{0.25f, 0.035f, 0.07f};
constexpr Vec3 kFirstFoothold = kEdge + Vec3{0.13f, 0, 0.22f};

KeyPose ElbowsBack(const KeyPose& pose, float rise) {
  return pose.Elbow(kL, {-0.6f, rise, -1}).Elbow(kR, {0.6f, rise, -1});
}

}  // namespace

KeyPose Moved(const KeyPose& pose, Vec3 by) { return pose.At(pose.rootPosition() + by, pose.rootYaw()); }

// Tipped toward the wall so that the palm side of the knuckles closes on the edge, with the fingers bent over
// it to lie along the top: bent further, their curled ends would dig into it.
KeyPose Grip(const KeyPose& pose, Side side, Vec3 by) {
  constexpr float kFingersOverTop = 75 * kDegToRad;  // From straight up; their curl takes the rest to level.
  const Vec3 grip = RestGrip(Limb::RightHand), fingers = Normalized(RestOffset(Bone::RightFingers));
  const float along = Dot(grip, fingers), palmward = Length(grip - fingers * along);
  constexpr float kShortOfTheFace =
      3 * kDegToRad;  // So the root of the thumb clears the corner as the arm pulls.
  const float tip = std::atan2(kEdge.z - kGripWrist.z, kEdge.y - kGripWrist.y) - std::atan2(palmward, along) -
                    kShortOfTheFace;
  const Vec3 pointing{0, std::cos(tip), std::sin(tip)}, palm{0, -std::sin(tip), std::cos(tip)};
  return pose.Hand(side, OnSide(side, kGripWrist) + by, pointing, palm)
      .Fist(side, (kFingersOverTop - tip) / (kShutFist * kDegToRad))
      .Elbow(side, OnSide(side, {0.8f, -0.7f, -0.35f}));
}

KeyPose Grips(const KeyPose& pose, Vec3 by) { return Grip(Grip(pose, kL, by), kR, by); }

KeyPose Brace(const KeyPose& pose, Side side, Vec3 by) {
  return pose.Ankle(side, OnSide(side, kBracedAnkle) + by, -62, Outward(side) * 8)
      .Knee(side, OnSide(side, {0.45f, 0.8f, 0.7f}));
}

KeyPose Braces(const KeyPose& pose, Vec3 by) { return Brace(Brace(pose, kL, by), kR, by); }

KeyPose Palm(const KeyPose& pose, Side side, Vec3 wrist) {
  return pose.Hand(side, wrist, kForward, kDown).Fist(side, 0.05f).Elbow(side, OnSide(side, {0.6f, 0, -1}));
}

KeyPose Palms(const KeyPose& pose, Vec3 rightWrist) {
  return Palm(Palm(pose, kL, OnSide(kL, rightWrist)), kR, rightWrist);
}

KeyPose Hanging(Hang hang) {
  if (hang == Hang::Free) return Swung(0);
  return Braces(Grips(Stand().Hips({0, 0.96f, -0.14f}).Pelvis(6).Spine(12).Head(-30)));
}

KeyPose Swung(float forward, float right) {
  const Vec3 hands{0, kGripWrist.y, kGripWrist.z};
  const Vec3 toHips = Euler(-forward, 0, right) * Vec3{0, -1.02f, -0.08f};
  const float kick = forward * (forward > 0 ? 1.3f : 0.4f);
  const float trail = std::max(-forward, 0.0f) * 1.6f;
  return Grips(Stand().Hips(hands + toHips).Pelvis(-forward, 0, -right).Head(-14 + forward * 0.6f))
      .Leg(kL, 9 + kick, 16 + trail, 2 - right * 0.6f, 35)
      .Leg(kR, 9 + kick, 16 + trail, 2 + right * 0.6f, 35);
}

KeyPose PulledUp(Hang hang) {
  const KeyPose body = ElbowsBack(
      Grips(Stand().At({0, 0.55f, 0.02f}).Hips({0, 1.5f, 0.02f}).Pelvis(10).Spine(14).Head(-16)), -0.8f);
  // Nothing holds a free hang's chest off the edge: it leans back and looks up, its face clear of the lip.
  if (hang == Hang::Free) return body.Spine(4).Head(-30).Leg(kL, 22, 40, 2, 35).Leg(kR, 36, 62, 4, 35);
  return Brace(Brace(body, kL, {0, 0.15f, -0.04f}), kR, {0, 0.45f, -0.08f});
}

// The hands go up before they go over, so that neither the wrists nor the fingers cut the lip's corner.
KeyPose HandsOnTop(Hang hang) {
  constexpr Vec3 kWristOverFront{0.24f, 0.05f, -0.03f};  // From the edge.
  return Palms(PulledUp(hang).At({0, 0.85f, 0.02f}), kEdge + kWristOverFront);
}

KeyPose Propped(Hang hang) {
  const KeyPose body = ElbowsBack(
      Palms(Stand().At({0, 1.15f, 0.12f}).Hips({0, 1.98f, 0.14f}).Pelvis(32).Spine(22).Head(-30), kPalmOnTop),
      0.4f);
  const KeyPose lifting = body.Ankle(kR, {0.24f, 1.6f, 0}, 10, 20).Knee(kR, {1, 0.3f, 0.3f});
  return hang == Hang::Free ? lifting.Leg(kL, 30, 25, 2, 35) : Brace(lifting, kL, {0, 0.56f, -0.16f});
}

KeyPose Hooking() {
  return Palms(Stand().At({0, 1.5f, 0.26f}).Hips({0, 2.2f, 0.14f}).Pelvis(48).Spine(22).Head(-40), kPalmOnTop)
      .Ankle(kR, {0.3f, 2.02f, 0.24f}, 10, 25)
      .Knee(kR, {0.8f, 0.8f, 0.6f})
      .Leg(kL, 44, 25, 2, 35);
}

KeyPose Kneeling() {
  return Palms(Stand().At({0, 1.75f, 0.4f}).Hips({0, 2.33f, 0.22f}).Pelvis(58).Spine(22).Head(-48),
               kPalmOnTop)
      .Foot(kR, kFirstFoothold, 10, 7)
      .Ankle(kL, {-0.12f, 1.8f, -0.16f}, 60)
      .Knee(kL, kDown);  // Forward, it would lie over the lip's corner.
}

// On its way from hanging below the edge to the top, the foot comes up before it comes forward.
KeyPose SteppingUp() {
  constexpr Vec3 kAnkleOverFront{-0.12f, 0.16f, -0.1f};  // From the edge.
  return Palms(Kneeling().At({0, 1.82f, 0.54f}), kPalmOnTop)
      .Foot(kR, kFirstFoothold, 10, 7)
      .Ankle(kL, kEdge + kAnkleOverFront, 0);
}

KeyPose Rising() {
  return Crouch(0.55f)
      .At(kEdge + kForward * (kStandingRoom - 0.06f))
      .Foot(kR, kFirstFoothold, 10, 7)
      .Foot(kL, kEdge + Vec3{-kStanceWidth, 0.06f, 0.3f}, 15, -7);
}

KeyPose OnTop() { return Stand().At(kEdge + kForward * kStandingRoom); }

KeyPose Leaping() {
  return Stand()
      .Hips({0, 1.02f, 0})
      .Pelvis(12, -8)
      .Spine(6, 18)
      .Head(-12, -10)
      .Leg(kR, 78, 72, 3, 5)
      .Leg(kL, -24, 68, 3, 40)
      .Arm(kL, 85, 18, 55, 15)
      .Arm(kR, -48, 28, 35)
      .Fists(0.3f);
}

}  // namespace content
