/*
 * Computes walking and running from the numbers in a Gait. For each phase GaitPose sets the body,
 * then PlaceFoot adds each foot from Planted or Swinging, half a cycle apart. GaitClip lets a
 * style change that pose at the origin and only then moves it along the path. The idle, walk, run
 * and sprint clips are each built on first use and shared from then on.
 */
#include "content/clips/gaits.h"

namespace content {
namespace {

float Wave(float phase) { return std::sin(2 * kPi * phase); }

struct FootPlace {
  float along, lift, pitch;
};

FootPlace Planted(const Gait& gait, float progress) {
  // The distance the root covers while the foot is down. The foot moves back under the body by
  // just as much, so it stands still on the floor: a default walk goes from 0.40 ahead to 0.55
  // behind.
  const float sweep = gait.speed * gait.seconds * gait.contact;
  const float push = InverseLerp(0.5f, 1, progress);
  // The push is squared so that the heel peels off late: at 0.75 it has a quarter of `toeOff`. The
  // toes, raised on landing, are down after the first quarter.
  return {sweep * (gait.ahead - progress), 0,
          gait.toeOff * push * push - gait.heelStrike * SmoothStep(1 - progress * 4)};
}

// The foot trails on after it leaves the floor, and is already drawing back when it lands.
FootPlace Swinging(const Gait& gait, float progress) {
  const float travel = gait.speed * gait.seconds * (1 - gait.contact);
  const float rest = 1 - progress;
  // Zero at both ends, so the foot meets its planted path without a jump. It is negative early and
  // positive late: in a default walk about -0.04 at 0.25 and 0.02 at 0.75.
  const float carry = travel * progress * rest * (0.3f * progress - 0.45f * rest);
  // The power puts the peak at about 0.4, before midswing. Rounding can leave the sine just below
  // 0 at the end, hence the max below.
  const float lift = std::sin(kPi * std::pow(progress, 0.75f));
  // Starts and ends on the pitches that Planted has at take-off and landing; change them together
  // or the foot snaps.
  const Curve pitch{{0, gait.toeOff}, {0.25f, gait.toeOff + 90 * gait.lift}, {0.9f, -gait.heelStrike}};
  return {Lerp(Planted(gait, 1).along, Planted(gait, 0).along, SmoothStep(progress)) + carry,
          gait.lift * std::max(lift, 0.0f), pitch.Evaluate(progress)};
}

KeyPose PlaceFoot(const KeyPose& pose, const Gait& gait, Side side, float phase) {
  // At phase 0 the left foot is `ahead` of the way through its contact, where Planted puts it
  // level with the hips. That is what lets gaits blend in step.
  const float sinceLanding = Repeat(phase + gait.contact * gait.ahead + (side == kL ? 0 : 0.5f), 1);
  const FootPlace foot = sinceLanding < gait.contact
                             ? Planted(gait, sinceLanding / gait.contact)
                             : Swinging(gait, InverseLerp(gait.contact, 1, sinceLanding));
  const Vec3 way = Yaw(gait.heading) * kForward;
  // Going sideways, one foot passes in front of the other.
  const Vec3 lane{Outward(side) * gait.width, foot.lift, -Outward(side) * way.x * 0.1f};
  return pose.Foot(side, lane + way * foot.along, foot.pitch * Lerp(0.3f, 1, way.z), Outward(side) * 4);
}

KeyPose GaitPose(const Gait& gait, float phase) {
  // 1 going forward, near 0 sideways and -1 backward, so the swing of arms and trunk fades out or
  // reverses with the heading.
  const float onward = (Yaw(gait.heading) * kForward).z;
  const float swing = Wave(phase - 0.02f) * onward;  // Positive while the right leg leads.
  const float overLeft = Wave(phase + 0.25f);
  // The twists of pelvis, spine and head add up to -1 + 2.1 - 1 = 0.1 of `twist`, so the head
  // keeps facing almost straight ahead.
  KeyPose pose = Stand()
                     .Hips({-0.015f * overLeft, gait.hips + gait.bounce * Wave(2 * phase + 0.2f), 0})
                     .Pelvis(gait.lean * 0.6f, -gait.twist * swing, 2.5f * overLeft)
                     .Spine(gait.lean * 0.4f, gait.twist * 2.1f * swing, -3 * overLeft)
                     .Head(-gait.lean * 0.7f, -gait.twist * swing)
                     .Fists(gait.fist);
  for (const Side side : kSides) {
    // Each arm goes forward with the opposite leg. The 0.15 shifts the swing backward: with 26
    // degrees it runs from 22 in front to 30 behind.
    const float forward = -Outward(side) * swing;
    pose = PlaceFoot(pose, gait, side, phase)
               .Arm(side, gait.armSwing * (forward - 0.15f), gait.armOut, gait.elbow + 14 * forward,
                    14 + 8 * forward);
  }
  return pose;
}

}  // namespace

Gait WalkGait() { return {}; }

// Feet are down for less than half the cycle, which leaves 2 * (0.5 - 0.29) = 0.42 of it in the
// air.
Gait RunGait() {
  return {.speed = 4.5f,
          .seconds = 0.66f,
          .contact = 0.29f,
          .ahead = 0.36f,
          .width = 0.07f,
          .lift = 0.3f,
          .heelStrike = 8,
          .toeOff = 55,
          .hips = 0.915f,
          .bounce = -0.03f,
          .lean = 12,
          .twist = 9,
          .armSwing = 42,
          .armOut = 12,
          .elbow = 84,
          .fist = 0.75f};
}

Gait SprintGait() {
  return {.speed = 6.5f,
          .seconds = 0.57f,
          .contact = 0.235f,
          .ahead = 0.33f,
          .width = 0.065f,
          .lift = 0.42f,
          .heelStrike = 2,
          .toeOff = 60,
          .hips = 0.905f,
          .bounce = -0.028f,
          .lean = 21,
          .twist = 10,
          .armSwing = 62,
          .armOut = 12,
          .elbow = 86,
          .fist = 0.5f};
}

ClipPtr GaitClip(std::string name, const Gait& gait, const std::function<KeyPose(KeyPose, float)>& style) {
  const Vec3 cycle = Yaw(gait.heading) * kForward * gait.speed * gait.seconds;
  const auto poseAt = [&](float phase) {
    const KeyPose pose = GaitPose(gait, phase);
    // At also carries the placed feet along. The last frame is one whole cycle ahead of the first,
    // so a loop matches in pose but not in root position.
    return (style ? style(pose, phase) : pose).At(cycle * phase);
  };
  return Generate(std::move(name), gait.seconds, poseAt, {.loop = true});
}

ClipPtr IdleClip() {
  const auto poseAt = [](float phase) {
    const float breath = Wave(phase);
    return Stand()
        .Shift({0.008f * Wave(phase + 0.25f), 0.004f * breath - 0.003f, 0})
        .Spine(-1.5f * breath)
        .Head(1.2f * breath, 2 * Wave(phase + 0.1f))
        .Arms(-2 - breath, 10 + breath, 16 + 2 * breath, 10);
  };
  // Waves with whole periods close the loop. The static clip is made once, and later calls share
  // it.
  static const ClipPtr clip = Generate("Idle", 3, poseAt, {.loop = true});
  return clip;
}

ClipPtr WalkClip() {
  static const ClipPtr clip = GaitClip("Walk", WalkGait());
  return clip;
}

ClipPtr RunClip() {
  static const ClipPtr clip = GaitClip("Run", RunGait());
  return clip;
}

ClipPtr SprintClip() {
  static const ClipPtr clip = GaitClip("Sprint", SprintGait());
  return clip;
}

}  // namespace content
