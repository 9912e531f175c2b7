/*
 * Makes the exercises of a coach: the star jumps and the wave are computed frame by frame, the
 * squats are blended from keys, and the jog is a gait without travel. Only the jog is marked as a
 * loop.
 */
#include "content/clips/exercise_clips.h"

#include "content/clips/gaits.h"

namespace content {

ClipPtr StarJumpsClip() {
  const auto poseAt = [](float at) {
    // Four jumps, each open and shut again, with a hop for each half. The hop is 0 when the feet
    // are fully open or together, and it lifts hips and soles alike, so it does not stretch the
    // legs.
    const float open = SmoothStep(PingPong(at * 8, 1)), hop = 0.09f * std::abs(std::sin(at * 8 * kPi));
    return Stand()
        .Hips({0, 0.93f - 0.06f * open + hop, 0})
        .Feet({Lerp(kStanceWidth, 0.36f, open), hop, 0}, hop * 200, 10)
        .Arms(0, Lerp(12, 150, open), 14)
        .Fists(0);
  };
  return Generate("Star Jumps", 3.4f, poseAt);
}

ClipPtr SquatsClip() {
  const KeyPose down = Crouch(0.9f).Arms(125, 8, 5);
  return Bake("Squats", 3, {{0, Stand()}, {0.25f, down}, {0.5f, Stand()}, {0.75f, down}, {1, Stand()}});
}

ClipPtr JogOnTheSpotClip() {
  // At speed 0 the feet only rise and tip. With a contact below half, both are off the floor for 2
  // * (0.5 - 0.42) = 0.16 of the cycle.
  return GaitClip("Jog On The Spot", {.speed = 0,
                                      .seconds = 0.66f,
                                      .contact = 0.42f,
                                      .lift = 0.22f,
                                      .heelStrike = 0,
                                      .toeOff = 25,
                                      .hips = 0.94f,
                                      .bounce = -0.02f,
                                      .twist = 4,
                                      .elbow = 85,
                                      .fist = 0.8f});
}

ClipPtr CoachWaveClip() {
  const auto poseAt = [](float at) {
    // The elbow swings four times between 58 and 102 degrees. The arm is already up in the first
    // frame.
    return Stand().Arm(kR, 30, 80, 80 + 22 * std::sin(at * 8 * kPi), -80).Fist(kR, 0).Arm(kL, -5, 12, 80, 15);
  };
  return Generate("Coach Wave", 2.2f, poseAt);
}

}  // namespace content
