/*
 * Builds the clips for standing, moving, falling, landing and turning. Loops are functions of a
 * phase, sampled by Generate, or a Gait handed to GaitClip, some with a change to each pose.
 * Single moves are lists of keys for Bake, timed as shares of the clip's length. The standing
 * landings and the stop end in Ready(), the pose that ReadyClip breathes around.
 */
#include "content/clips/locomotion_clips.h"

#include "engine/scene/log.h"

namespace content {
namespace {

// Zero at phase 0 and again at 1, so what it drives closes its loop; a phase 0.25 further on gives
// the cosine.
float Sway(float phase) { return std::sin(2 * kPi * phase); }

KeyPose Ready() { return Stand().Shift({0, -0.035f, 0}).Pelvis(3).Head(-2).Arms(0, 12, 24, 12).Fists(0.4f); }

// Arms out like a tightrope walker's pole, tipping by `wobble`.
KeyPose Balancing(const KeyPose& pose, float wobble) {
  // The head rolls against the spine and stays nearly level. A wobble of 1 lifts the left arm to
  // 80 degrees and lowers the right to 56.
  return pose.Spine(8, 0, 5 * wobble)
      .Head(4, 0, -4 * wobble)
      .Arm(kL, 14, 68 + 12 * wobble, 22)
      .Arm(kR, 14, 68 - 12 * wobble, 22)
      .Fists(0.05f);
}

KeyPose Tucked() { return Airborne().Pelvis(10).Leg(kL, 72, 100, 5).Leg(kR, 40, 88, 5).Arms(40, 48, 60); }

// One knee and one hand down.
KeyPose ThreePoint() {
  return Crouch(1)
      .Hips({0, 0.44f, -0.1f})
      .Pelvis(46)
      .Spine(22, -12)
      .Head(-22)
      .Hand(kR, {0.14f, 0.07f, 0.4f}, kForward, kDown)
      .Arm(kL, -30, 45, 25)
      .Fists(0);
}

// Leaning back against the right foot.
KeyPose Braking(float force) {
  // From force 0 to 1 the hips sink from 0.88 to 0.8 and the right foot is planted farther ahead,
  // at 0.4 instead of 0.22.
  return Stand()
      .Hips({0, 0.88f - 0.08f * force, -0.04f})
      .Pelvis(-8 * force, -18)
      .Spine(12, 12)
      .Foot(kR, {0.12f, 0, 0.22f + 0.18f * force}, -10, -12)
      .Foot(kL, {-0.13f, 0, -0.16f}, 14, -20)
      .Arm(kL, 42, 26, 70, 20)
      .Arm(kR, -18, 36, 50)
      .Fists(0.5f);
}

}  // namespace

ClipPtr ReadyClip() {
  const auto poseAt = [](float phase) {
    const float breath = Sway(phase);
    // Sideways runs a quarter cycle ahead of up and down, so the hips trace a small ellipse, not a
    // line.
    return Ready()
        .Shift({0.01f * Sway(phase + 0.25f), 0.005f * breath, 0})
        .Spine(-2 * breath)
        .Arms(-breath, 12 + breath, 24 + 3 * breath, 12);
  };
  return Generate("Ready", 2.4f, poseAt, {.loop = true});
}

ClipPtr StrollClip() {
  return GaitClip("Stroll", {.speed = 0.7f,
                             .seconds = 1,
                             .contact = 0.6f,
                             .heelStrike = 10,
                             .toeOff = 28,
                             .bounce = 0.01f,
                             .twist = 4,
                             .armSwing = 12});
}

ClipPtr TurnInPlaceClip() {
  const Gait shuffle{.speed = 0,
                     .seconds = 0.6f,
                     .contact = 0.6f,
                     .width = 0.12f,
                     .heelStrike = 0,
                     .toeOff = 10,
                     .bounce = 0.008f,
                     .armSwing = 6};
  return GaitClip("Turn In Place", shuffle,
                  [](KeyPose pose, float) { return pose.Spine(2, 14).Head(0, 20); });
}

ClipPtr RunBankedClip(Side towards) {
  const float side = Outward(towards);
  return GaitClip(towards == kL ? "Run Left" : "Run Right", RunGait(), [side](KeyPose pose, float phase) {
    // Taken from the same gait at the same phase, so the hips go on twisting with the steps while
    // banked.
    const float twist = RunGait().twist * Sway(phase);
    return pose.Shift({0.09f * side, -0.015f, 0})
        .Pelvis(7, -twist, 13 * side)
        .Head(-8, 16 * side - twist, -8 * side);
  });
}

ClipPtr StrafeClip(float heading) {
  // A copy of the run: whatever is not set below changes along with RunGait.
  Gait gait = RunGait();
  gait.heading = heading;
  gait.speed = 3.6f;
  gait.seconds = 0.58f;
  gait.lift = 0.16f;
  gait.lean = 4;
  return GaitClip(Format("Strafe {}", heading), gait);
}

ClipPtr BalanceIdleClip(bool alongBeam) {
  const KeyPose low = Stand().Hips({0, 0.8f, -0.05f}).Pelvis(16);
  // Along the beam the feet stand almost in line, one ahead of the other; across it, side by side
  // with the heels lifted.
  const KeyPose stance = alongBeam
                             ? low.Foot(kL, {-0.03f, 0, 0.16f}, 0, -10).Foot(kR, {0.03f, 0, -0.18f}, 0, 18)
                             : low.Feet({0.1f, 0, -0.06f}, 18, 8);
  // Refers to the local stance, so it must not be called after this function returns. The tilt
  // leads the sideways sway by a tenth of the loop.
  const auto poseAt = [&](float phase) {
    return Balancing(stance.Shift({0.015f * Sway(phase), 0, 0}), 0.6f * Sway(phase + 0.1f));
  };
  return Generate(alongBeam ? "Balance Along" : "Balance Across", 1.8f, poseAt, {.loop = true});
}

ClipPtr BalanceWalkClip(float speed) {
  // 0 at a speed of 1.2 and 1 at 3.9. A speed of 2.55 gives 0.5, and so 0.73 seconds and a lift of
  // 0.145.
  const float haste = InverseLerp(1.2f, 3.9f, speed);
  const Gait gait{.speed = speed,
                  .seconds = Lerp(0.9f, 0.56f, haste),
                  .contact = Lerp(0.58f, 0.36f, haste),
                  .width = 0.03f,
                  .lift = Lerp(0.09f, 0.2f, haste),
                  .heelStrike = 6,
                  .hips = 0.83f,
                  .bounce = 0.008f,
                  .lean = 20};
  return GaitClip(Format("Balance {}", speed), gait,
                  [](KeyPose pose, float phase) { return Balancing(pose, Sway(phase)); });
}

ClipPtr FallClip() {
  const auto poseAt = [](float phase) {
    // A quarter cycle apart, so that thigh and knee move out of step and the feet circle. The
    // sides take opposite signs: at phase 0.25 the left thigh is at 38 + 4 = 42 degrees and the
    // right at 10.
    const float paddle = Sway(phase), circle = Sway(phase + 0.25f);
    return Airborne()
        .Leg(kL, 28 + 14 * paddle, 50 + 12 * circle, 7)
        .Leg(kR, 24 - 14 * paddle, 48 - 12 * circle, 7)
        .Arm(kL, 25 + 16 * circle, 82 + 12 * paddle, 38)
        .Arm(kR, 25 - 16 * circle, 82 - 12 * paddle, 38);
  };
  return Generate("Fall", 0.8f, poseAt, {.loop = true});
}

ClipPtr VerticalJumpClip() {
  const KeyPose stretched = Airborne().Pelvis(0).Spine(-6).Head(-10).Legs(2, 8, 3, 50).Arms(125, 25, 25);
  // The first two keys are alike, which holds the crouch for 0.09 s before the arms swing up.
  return Bake("Vertical Jump", 0.9f,
              {{0, Crouch(0.7f).Arms(-40, 14, 20)},
               {0.1f, Crouch(0.7f).Arms(-40, 14, 20)},
               {0.17f, Crouch(0.1f).Arms(50, 20, 30)},
               {0.28f, stretched},
               {0.58f, Tucked()},
               {1, Airborne().Legs(18, 28, 5)}});
}

ClipPtr SoftLandingClip(bool running) {
  if (running) {
    return Bake("Land Running", 0.32f,
                {{0, Stride(kL)},
                 {0.45f, Stride(kL).Hips({0, 0.74f, 0.08f}).Pelvis(24)},
                 {1, Stride(kL).Hips({0, 0.88f, 0.18f})}});
  }
  return Bake("Land", 0.4f, {{0, Crouch(0.15f).Arms(25, 45, 35)}, {0.35f, Crouch(0.55f)}, {1, Ready()}});
}

ClipPtr HardLandingClip(bool heavy) {
  const KeyPose lowest = heavy ? ThreePoint() : Crouch(0.9f);
  // The body stays near its lowest from 0.2 to 0.45, about 0.24 s when heavy and 0.16 s otherwise.
  return Bake(heavy ? "Heavy Landing" : "Hard Landing", heavy ? 0.95f : 0.65f,
              {{0, Crouch(0.5f).Arms(30, 55, 30)},
               {0.2f, lowest},
               {0.45f, lowest.Shift({0, 0.02f, 0})},
               {0.75f, Crouch(0.45f)},
               {1, Ready()}});
}

// Gravity takes over at the end, so the root has to be clear of the edge by then, and already sinking.
ClipPtr JumpDownClip() {
  // The right foot is placed after At, so it stays at z = 0 while the root is already 0.12 ahead;
  // placed before, it would be carried along.
  const KeyPose push = Stand()
                           .At({0, 0, 0.12f})
                           .Hips({0, 0.82f, 0.16f})
                           .Pelvis(20)
                           .Head(12)
                           .Foot(kR, {kStanceWidth, 0, 0}, 30)
                           .Leg(kL, 55, 60)
                           .Arms(-20, 30, 30);
  AnimationClip clip = *Bake("Jump Down", 0.5f,
                             {{0, Crouch(0.25f)},
                              {0.25f, push},
                              {0.6f, Tucked().At({0, 0, 0.55f})},
                              {1, Airborne().At({0, 0, 0.92f})}});
  for (size_t i = 0; i < clip.frames.size(); ++i) {
    const float at = static_cast<float>(i) / (clip.frames.size() - 1),
                flight = std::max(at - 0.3f, 0.0f) * clip.length;
    // Replaces the baked height with a hop that begins 0.3 into the clip. It peaks 0.12 up after
    // 0.11 s and ends, after 0.35 s, 0.46 below the start and sinking at 4.8 per second.
    clip.frames[i].root.position.y = 2.2f * flight - 10 * flight * flight;
  }
  return MakeClip(std::move(clip));
}

ClipPtr RunToStopClip(float force) {
  const KeyPose gathering = Ready().Foot(kR, {0.12f, 0.05f, 0.14f}).Pelvis(8);
  // Both braking keys place the feet alike, so these stay planted while the hips move on over
  // them.
  return Bake(force > 0.5f ? "Sprint To Stop" : "Run To Stop", Lerp(0.26f, 0.36f, force),
              {{0, Stride(kR)},
               {0.35f, Braking(force)},
               {0.6f, Braking(force).Shift({0, -0.02f, 0.08f}).Pelvis(10, -10)},
               {0.85f, gathering},
               {1, Ready()}});
}

// The root turns only after the longest fade into the clip, so that none of the turn is lost.
ClipPtr RunningTurnClip() {
  const KeyPose planted = Braking(0.7f).Mirrored().Head(0, 35);
  const KeyPose pivoting = Crouch(0.35f)
                               .Feet({0.24f, 0, 0}, 12, 15)
                               .Pelvis(14, 0, 14)
                               .Spine(10, 25)
                               .Head(-10, 35)
                               .Arms(20, 35, 70)
                               .Fists(0.7f);
  const KeyPose leaving = Stride(kR).Hips({0, 0.86f, 0.08f}).Pelvis(22, -6);
  // The half turn runs from 0.2 to 0.85, about 0.27 s. At turns the limbs along with the root, so
  // each pose can be built facing +z.
  return Bake("Running Turn", 0.42f,
              {{0, planted},
               {0.2f, planted.Shift({0, -0.04f, 0})},
               {0.52f, pivoting.At(kZero, 90)},
               {0.85f, leaving.At(kZero, 180)},
               {1, leaving.At(kZero, 180)}});
}

}  // namespace content
