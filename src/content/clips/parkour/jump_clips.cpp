/*
 * Builds clips for a running take-off, a flight and three ways of landing, each as poses keyed at
 * fractions of the clip's length, from 0 to 1. Both airborne clips end in the same pose, with the
 * trailing leg brought forward. The landings start in a crouch and end standing, and of them just
 * the roll carries the root forward, by 2.24.
 */
#include "content/clips/parkour/jump_clips.h"

#include "content/clips/parkour/hang_poses.h"

namespace content {
namespace {

KeyPose AboutToLand() {
  return Leaping()
      .Pelvis(4)
      .Spine(12, 6)
      .Leg(kR, 52, 42, 3, 0)
      .Leg(kL, 30, 85, 3, 25)
      .Arm(kL, 50, 45, 35)
      .Arm(kR, 5, 55, 35);
}

// Curled into a ball whose middle is at `z` and `height`, turned head over heels by `pitch`.
KeyPose Tucked(float pitch, float z, float height) {
  // The pelvis turns about the ball's middle, not about itself. At pitch 0 the hips lie 0.22 below
  // and 0.2 behind the middle; at 180 they are as far above and ahead. The shift to `z` comes
  // last, as this is worked out about the origin.
  const Vec3 hips = kUp * height - Euler(pitch, 0, 0) * Vec3{0, 0.22f, 0.2f};
  return Stand()
      .Hips(hips)
      .Pelvis(pitch)
      .Spine(62)
      .Head(70)
      .Legs(112, 128, 8, 25)
      .Arms(62, 22, 95, 20)
      .At({0, 0, z});
}

}  // namespace

ClipPtr RunningJumpClip() {
  // The root stays here from take-off to the end, so the clip holds none of the flight's own
  // travel.
  constexpr Vec3 kEdgeOfJump{0, 0, 0.16f};
  const KeyPose pushing =
      Stride(kL).Shift({0, -0.1f, 0.08f}).Pelvis(22).Foot(kL, {-0.07f, 0, -0.1f}, 25).Leg(kR, 50, 105);
  return Bake("Running Jump", 0.7f,
              {{0, Stride(kL)},
               {0.2f, pushing.At(kEdgeOfJump)},
               {0.42f, Leaping().At(kEdgeOfJump)},
               {0.58f, Leaping().Leg(kR, 74, 52, 3, 0).At(kEdgeOfJump)},
               {1, AboutToLand().At(kEdgeOfJump)}},
              {.events = {{0.2f, "Leap"}}});
}

// Two equal keys hold the leap for the first 0.3.
ClipPtr FlightClip() { return Bake("Flight", 0.7f, {{0, Leaping()}, {0.3f, Leaping()}, {1, AboutToLand()}}); }

ClipPtr LandOnSpotClip() {
  return Bake("Land On Spot", 0.6f,
              {{0, Crouch(0.3f).Arms(35, 50, 30)},
               {0.3f, Crouch(0.62f).Arms(55, 42, 30)},
               {0.62f, Crouch(0.25f).Spine(12).Arms(10, 48, 25)},
               {1, Stand()}},
              {.events = {{0.05f, "Land"}}});
}

ClipPtr LandFromFallClip() {
  // Used for two keys that differ in the head alone, so the planted palm stays still while the
  // face lifts.
  const KeyPose down =
      Palm(Crouch(1).Pelvis(52).Spine(26).Head(-40), kR, {0.16f, 0.04f, 0.42f}).Arm(kL, -25, 45, 30);
  return Bake("Land From Fall", 1.0f,
              {{0, Crouch(0.4f).Arms(30, 55, 30)},
               {0.2f, down},
               {0.45f, down.Head(-58)},
               {0.75f, Crouch(0.4f)},
               {1, Stand()}},
              {.events = {{0.05f, "Thud"}}});
}

ClipPtr RollClip() {
  const KeyPose diving =
      Palms(Crouch(0.9f).Shift({0, 0.08f, 0.2f}).Pelvis(68).Spine(32).Head(15), {0.18f, 0.04f, 0.6f});
  // The tucked keys turn steadily, 85 degrees in each 0.11; the crouch after them completes the
  // turn.
  return Bake("Roll", 1.0f,
              {{0, Crouch(0.45f).Arms(50, 30, 30)},
               {0.17f, diving.At({0, 0, 0.2f})},
               // The palms stay where they met the floor until the shoulders take the weight.
               {0.3f, Palms(Tucked(120, 0.9f, 0.55f), {0.18f, 0.04f, 0.6f})},
               {0.41f, Tucked(205, 1.35f, 0.35f)},
               {0.52f, Tucked(290, 1.78f, 0.4f)},
               {0.67f, Crouch(0.95f).At({0, 0, 2.2f})},
               {0.84f, Crouch(0.4f).At({0, 0, 2.2f}).RootAt({0, 0, 2.24f})},
               {1, Stand().At({0, 0, 2.24f})}},
              {.events = {{0.04f, "Thud"}, {0.3f, "Leap"}}});
}

}  // namespace content
