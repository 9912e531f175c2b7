/*
 * Describes a character's moves as small changes to shared base poses, from talking and walking to
 * a punch and getting up off the floor. The walks go through GaitClip with an altered walk gait,
 * some with a style that overrides the upper body; Spin computes its motion, and the others blend
 * a few keys in Bake. Setters such as Head replace the earlier value, while Shift adds to it. A
 * call builds its clip anew, so keep the result rather than ask again.
 */
#include "content/clips/customer_clips.h"

#include "content/clips/bake.h"
#include "content/clips/gaits.h"
#include "content/clips/poses.h"

namespace content::customer_clips {
namespace {

// One cycle covers 2.2 * 0.82 = 1.8 units. Planted feet hold still only if the character moves at
// kWalkSpeed.
Gait Walking() {
  Gait gait = WalkGait();
  gait.speed = kWalkSpeed;
  gait.seconds = 0.82f;
  return gait;
}

// Guard and Jab both start from this pose, so a change here keeps them in step. The head's yaw of
// -15 undoes the pelvis's 15 and keeps the gaze ahead.
KeyPose FistsUp() {
  return Stand()
      .Foot(kL, {-0.14f, 0, 0.18f})
      .Foot(kR, {0.16f, 0, -0.16f}, 0, 30)
      .Shift({0, -0.06f, 0})
      .Pelvis(5, 15)
      .Head(4, -15)
      .Arm(kL, 50, 12, 110, 20)
      .Arm(kR, 35, 12, 125, 25)
      .Fists(1);
}

// On one's haunches, a hand on the ground.
KeyPose Rising() { return Crouch(1).Pelvis(50).Hand(kR, {0.3f, 0.1f, 0.3f}, kForward, kDown); }

}  // namespace

ClipPtr Talk() {
  const KeyPose left =
      Stand().Spine(2, 6).Head(4, -6, 4).Arm(kL, 22, 16, 85, -20).Arm(kR, 8, 12, 40).Fists(0);
  const KeyPose both = Stand().Spine(-3).Head(-6).Arms(16, 20, 80, -35).Fists(0);
  // Head(7) replaces the -6 in `both`, so the head nods on the second open gesture only. The loop
  // adds `left` again at 1.
  return Bake("Talk", 2.4f, {{0, left}, {0.25f, both}, {0.5f, left.Mirrored()}, {0.75f, both.Head(7)}},
              {.loop = true});
}

ClipPtr Cheer() {
  const KeyPose low = Crouch(0.22f).Arms(50, 30, 120).Fists(1);
  // The soles stay at height 0 and the heels tip up by 35 degrees, so this is a stretch onto the
  // toes, not a jump.
  const KeyPose high =
      Stand().Shift({0, 0.06f, 0}).Feet({kStanceWidth, 0, 0}, 35, 7).Head(-14).Arms(160, 25, 15).Fists(1);
  return Bake("Cheer", 0.7f, {{0, low}, {0.5f, high}}, {.loop = true});
}

ClipPtr Sulk() {
  const KeyPose slumped = Stand().Spine(16).Arms(12, 5, 8);
  return Bake("Sulk", 1.3f, {{0, slumped.Head(24, 18)}, {0.5f, slumped.Head(24, -18)}}, {.loop = true});
}

ClipPtr Turn() {
  // The hips move 0.025 to the right, over the planted foot, while the left one is up. Standing
  // keys between the two steps put both feet down before the other lifts.
  const KeyPose step = Stand().Shift({0.025f, -0.01f, 0}).Foot(kL, {-kStanceWidth, 0.07f, 0.03f}, 12);
  return Bake("Turn", 0.6f, {{0, Stand()}, {0.25f, step}, {0.5f, Stand()}, {0.75f, step.Mirrored()}},
              {.loop = true});
}

ClipPtr Stroll() { return GaitClip("Stroll", Walking()); }

ClipPtr Sashay() {
  Gait gait = Walking();
  gait.width = 0.055f;
  gait.twist = 13;
  gait.armOut = 15;
  return GaitClip("Sashay", gait);
}

ClipPtr Strut() {
  return GaitClip("Strut", Walking(), [](KeyPose pose, float phase) {
    // At phase 0.25 the beat is 1: the left arm is at 150 and the right at 70, while the right leg
    // leads. The arms of the gait are replaced, its legs are not.
    const float beat = std::sin(2 * kPi * phase);
    return pose.Head(-8, 0, 8 * beat)
        .Arm(kL, 110 + 40 * beat, 25, 60)
        .Arm(kR, 110 - 40 * beat, 25, 60)
        .Fists(1);
  });
}

ClipPtr Trudge() {
  // Fixed angles replace the gait's swing, so the arms hang still while the pelvis and legs keep
  // the rhythm of the walk.
  return GaitClip("Trudge", Walking(),
                  [](KeyPose pose, float) { return pose.Spine(18).Head(24).Arms(16, 6, 8); });
}

ClipPtr Guard() {
  return Bake("Guard", 0.6f, {{0, FistsUp()}, {0.5f, FistsUp().Shift({0, -0.04f, 0})}}, {.loop = true});
}

ClipPtr Jab() {
  const KeyPose back = FistsUp().Shift({0, 0, -0.06f}).Spine(0, 30).Head(4, -40).Arm(kR, -10, 40, 120);
  const KeyPose out =
      FistsUp().Shift({0, -0.04f, 0.2f}).Pelvis(14, -20).Spine(6, -22).Head(-10, 36).Arm(kR, 104, 32, 4);
  // The event shares its time with the first `out` key, 0.48 * 1.03 = 0.49 seconds in, when the
  // arm is at full reach; move the two together. The repeated key holds the arm out until 0.6.
  return Bake("Jab", 1.03f, {{0, FistsUp()}, {0.32f, back}, {0.48f, out}, {0.6f, out}, {1, FistsUp()}},
              {.events = {{0.48f, "AnimationEvent_OnPunch"}}});
}

ClipPtr RubCheek() {
  // The wrist stays pinned to one point while the head turns from 10 to -8 against it, which makes
  // the rub.
  const KeyPose rub = Stand().Head(8, 10, 10).Hand(kR, {0.13f, 1.5f, 0.12f}, kUp, kLeft);
  return Bake("Rub Cheek", 1, {{0, Stand()}, {0.3f, rub}, {0.7f, rub.Head(8, -8, 6)}, {1, Stand()}});
}

ClipPtr GetUpFront() {
  // The hips start 0.35 behind the root, so that the feet come down near it and the last key can
  // stand there without a slide.
  const KeyPose lying = Stand().Hips({0, 0.13f, -0.35f}).Pelvis(-88).Legs(4, 8, 6).Arms(0, 25, 10);
  const KeyPose sitting = Stand()
                              .Hips({0, 0.14f, -0.35f})
                              .Pelvis(-35)
                              .Spine(25)
                              .Feet({0.13f, 0, 0.1f})
                              .Hands({0.3f, 0.07f, -0.55f}, kRight, kDown);
  const KeyPose rocking = Stand().Hips({0, 0.3f, -0.27f}).Pelvis(15).Spine(30).Arms(85, 14, 20);
  return Bake("Getting Up Front", 1.8f,
              {{0, lying}, {0.28f, sitting}, {0.5f, rocking}, {0.68f, Crouch(0.9f)}, {1, Stand()}});
}

ClipPtr GetUpBack() {
  // Shared by the keys from `lying` to `stepping`, so the palms stay planted for the first half of
  // the clip.
  const Vec3 hand{0.3f, 0.06f, 0.42f};
  const KeyPose lying =
      Stand().Hips({0, 0.14f, -0.05f}).Pelvis(88).Head(-20).Legs(2, 8, 5, 60).Hands(hand, kForward, kDown);
  // Pushed up on the hands first: thighs that swing down under hips still low would sweep through the floor.
  const KeyPose pushedUp = Stand()
                               .Hips({0, 0.4f, -0.05f})
                               .Pelvis(80)
                               .Head(-30)
                               .Feet({0.11f, 0, -0.85f}, 70)
                               .Hands(hand, kForward, kDown);
  const KeyPose kneeling =
      pushedUp.Hips({0, 0.48f, -0.12f}).Pelvis(82).Head(-35).Feet({0.11f, 0, -0.42f}, 65);
  // Lifts the feet 0.08 on their way forward; without a key in the air they would slide along the
  // floor to the next pose.
  const KeyPose stepping = kneeling.Shift({0, 0.08f, 0}).Feet({0.11f, 0.08f, -0.3f}, 40);
  return Bake(
      "Getting Up Back", 1.8f,
      {{0, lying}, {0.18f, pushedUp}, {0.35f, kneeling}, {0.5f, stepping}, {0.65f, Rising()}, {1, Stand()}});
}

ClipPtr DustOff() {
  const KeyPose brush = Stand().Spine(10).Head(20).Arm(kL, 5, 14, 30, 40).Arm(kR, 15, 14, 85, 60).Fists(0);
  return Bake("Dust Off", 0.6f, {{0, brush}, {0.5f, brush.Mirrored()}}, {.loop = true});
}

ClipPtr Spin() {
  return Generate("Spin In Place", 4, [](float at) {
    // `dizzy` grows over the first eighth, half a second, and fades over the last, so the clip
    // starts and ends upright. `step` makes eight full swings: above 0 it lifts the left leg,
    // below 0 the right.
    const float dizzy = SmoothStep(std::min(at, 1 - at) * 8), step = std::sin(at * 16 * kPi) * dizzy;
    // 1080 degrees are three whole turns, so the end faces as the start did. A thigh 22 forward
    // and a knee bent 45 leave the shin 23 back, and toes raised by 23 level the foot.
    return Stand()
        .Pelvis(0, 1080 * SmoothStep(at))
        .Spine(0, 0, 9 * step)
        .Head(-14 * dizzy, 0, 14 * step)
        .Leg(kL, 22 * std::max(step, 0.0f), 45 * std::max(step, 0.0f), 2, -23 * std::max(step, 0.0f))
        .Leg(kR, 22 * std::max(-step, 0.0f), 45 * std::max(-step, 0.0f), 2, -23 * std::max(-step, 0.0f))
        .Arms(0, 10 + 62 * dizzy, 16);
  });
}

ClipPtr Agony() {
  const KeyPose deaf = Crouch(0.3f).Arms(75, 48, 140, 10).Fists(0);
  const KeyPose left = deaf.Spine(14, -24, -10), right = deaf.Spine(14, 24, 10);
  // Each sway from side to side takes 0.15 * 3.2 = 0.48 seconds.
  return Bake("Agony", 3.2f,
              {{0, Stand()},
               {0.1f, deaf},
               {0.25f, left},
               {0.4f, right},
               {0.55f, left},
               {0.7f, right},
               {0.85f, deaf},
               {1, Stand()}});
}

ClipPtr SitAstride() {
  // Pelvis and spine lean 28 + 16 = 44 degrees forward, and the head tips back 34 of them to look
  // ahead. Hips and hands are set from kSeatHeight and follow it if it changes.
  const KeyPose seated = Stand()
                             .Hips({0, kSeatHeight + 0.1f, 0})
                             .Pelvis(28)
                             .Spine(16)
                             .Legs(70, 75, 32)
                             .Hands({0.1f, kSeatHeight + 0.06f, 0.42f})
                             .Fists(0.7f);
  return Bake("Sit Astride", 1.6f, {{0, seated.Head(-34, 25)}, {0.5f, seated.Head(-34, -25)}},
              {.loop = true});
}

}  // namespace content::customer_clips
