#include "content/clips/parkour/hang_clips.h"

namespace content {
namespace {

constexpr float kClimbMoveSeconds = 0.75f;
constexpr float kFreePushOffSeconds = 0.85f;
constexpr Vec3 kClearOfEdge{0, 0.04f, -0.04f};
constexpr Vec3 kClearOfWall{0, 0.04f, -0.1f};
// A hand that lets go lifts off its grip and back from the lip with its fingers still curled, before it
// opens or goes on: opening on the grip, the fingers would straighten into the lip.
constexpr Vec3 kOffTheGrip{0, 0.05f, -0.1f};

// How far along its way each part is during a shimmy.
struct ShimmyStage {
  float at, root, leadHand, leadFoot, trailHand, trailFoot;
};

Vec3 Stepped(Vec3 way, float share, Vec3 clearance) {
  return way * share + (share > 0 && share < 1 ? clearance : kZero);
}

KeyPose ShimmyPose(Hang hang, Vec3 way, const ShimmyStage& stage) {
  const float sway = std::sin(2 * kPi * stage.at) * way.x;
  KeyPose pose = (hang == Hang::Free ? Swung(0, -14 * sway) : Hanging(hang)).At(way * stage.root);
  pose = pose.Head(-28 - 30 * way.y * std::sin(kPi * stage.at), 50 * way.x * std::sin(kPi * stage.at));
  pose = Grip(pose, kR, Stepped(way, stage.leadHand, kClearOfEdge));
  pose = Grip(pose, kL, Stepped(way, stage.trailHand, kClearOfEdge));
  if (hang == Hang::Free) return pose;
  pose = Brace(pose, kR, Stepped(way, stage.leadFoot, kClearOfWall));
  return Brace(pose, kL, Stepped(way, stage.trailFoot, kClearOfWall));
}

// Between two holds, with the hands ahead of the body and the legs behind it, the feet off the wall: round a
// corner the body comes nearer to the wall than on a face.
KeyPose ClimbJumpFlight(Hang hang, Vec3 way) {
  const Vec3 heading = Normalized(way);
  const Vec3 root = way * 0.5f + Vec3{0, 0.16f, -0.2f};
  const KeyPose body =
      (hang == Hang::Free ? Swung(0, -16 * heading.x) : Hanging(hang).Pelvis(4, 0, 16 * heading.x))
          .Head(-24 - 22 * heading.y, 35 * heading.x)
          .At(root);
  const KeyPose reaching = Grips(body, root + heading * 0.14f + kForward * 0.06f).Fists(0.15f);
  return hang == Hang::Free ? reaching : Braces(reaching, root - heading * 0.24f + kBack * 0.18f);
}

// On the way into a flight along the wall, with the hands lifted straight up off the grips first: round an
// outside corner, where the next wall's lip runs on past the corner, hands that went along at once would
// sweep the arms through the end of that lip.
KeyPose RisingOffTheGrips(Hang hang, Vec3 way) {
  constexpr Vec3 kOverTheGrip{0, 0.1f, -0.04f};
  return Grips(Moved(ClimbJumpFlight(hang, way), way * -0.3f), kOverTheGrip);
}

// Just before the catch, still in flight, with the hands over the grips and out from the wall, so that the
// fingers come down onto the edge instead of up into it.
KeyPose ComingDownOnto(Hang hang, Vec3 way) {
  constexpr Vec3 kOverGrip{0, 0.07f, -0.08f};
  return Grips(Moved(ClimbJumpFlight(hang, way), way * 0.4f), way + kOverGrip);
}

// The body gives with the weight of an arrival from `heading`.
KeyPose Absorbing(Hang hang, Vec3 heading) {
  if (hang == Hang::Free) return Swung(22 * heading.z, 13 * heading.x);
  return Hanging(hang).Shift({0.09f * heading.x, -0.07f, 0.08f * heading.z}).Spine(16, 0, -6 * heading.x);
}

// Lifted off the grips and out from the lip, before the way down: straight from the grips down to the
// flight, the fingers that are curled over the edge would be drawn through it.
KeyPose LeavingTheGrips(Hang hang, Vec3 heading) { return Grips(Absorbing(hang, -heading), kOffTheGrip); }

KeyPose ReachingUp() {
  return Stand()
      .Pelvis(2)
      .Spine(-4)
      .Head(-28)
      .Arms(150, 14, 25)
      .Fists(0.1f)
      .Leg(kL, 8, 25, 3, 40)
      .Leg(kR, 38, 65, 4, 30);
}

// The instant that the hands close, with the legs still on their way.
KeyPose Catching(Hang hang) {
  if (hang == Hang::Free) return Swung(-16);
  return Braces(Hanging(hang).Shift({0, 0.02f, -0.04f}), {0, -0.14f, -0.1f});
}

// How the hands let go of a bar that the body flies on past, from `letGo`: the flight carries the body
// forward and up faster than an arm could follow over the bar, so each hand drops off the grip, down and
// back, and trails under the bar before it swings on.
void LetGoUnder(std::vector<PoseKey>& keys, const KeyPose& holding, std::initializer_list<Side> hands,
                float letGo, float clipSeconds) {
  const struct {
    float seconds;  // After the let-go.
    Vec3 by, fingers, palm;
  } kStages[] = {{0.007f, {0, -0.1f, -0.2f}, {0.2f, 0.8f, -0.8f}, {0, 0.8f, 0.8f}},
                 {0.02f, {0, -0.28f, -0.28f}, {0.2f, 0.5f, -1}, {0, 1, 0.5f}},
                 {0.055f, {0, -0.72f, 0.35f}, {0.1f, -1, -0.3f}, {0, -0.3f, 1}},
                 {0.09f, {0, -0.6f, 0.6f}, {0.1f, -1, -0.3f}, {0, -0.3f, 1}}};
  keys.push_back({letGo, holding});
  for (const auto& [seconds, by, fingers, palm] : kStages) {
    KeyPose pose = holding;
    for (const Side side : hands) {
      pose = pose.Hand(side, OnSide(side, kGripWrist + by), Normalized(OnSide(side, fingers)),
                       Normalized(OnSide(side, palm)));
    }
    keys.push_back({letGo + seconds / clipSeconds, pose});
  }
}

}  // namespace

ClipPtr HangIdleClip(Hang hang, float lookRight) {
  const auto poseAt = [=](float phase) {
    const float breath = std::sin(2 * kPi * phase);
    const bool free = hang == Hang::Free;
    return (free ? Swung(1.6f * breath) : Hanging(hang).Shift({0, 0.008f * breath, 0}))
        .Spine(free ? 0 : 12, (free ? 20 : 34) * lookRight)
        .Head((free ? -14 : -30) * (1 - std::abs(lookRight)) + breath, 78 * lookRight);
  };
  const char* look = lookRight == 0 ? "" : " Looking Back";
  return Generate(Format("{} Hang{}", NameOf(hang), look), 2.4f, poseAt, {.loop = true});
}

ClipPtr ShimmyClip(Hang hang, const char* wayName, Vec3 way) {
  constexpr ShimmyStage kStages[] = {{0, 0, 0, 0, 0, 0},
                                     {0.28f, 0.34f, 0.7f, 0.55f, 0, 0},
                                     {0.54f, 0.58f, 1, 1, 0, 0},
                                     {0.78f, 0.86f, 1, 1, 0.6f, 0.45f},
                                     {1, 1, 1, 1, 1, 1}};
  std::vector<PoseKey> keys;
  for (const ShimmyStage& stage : kStages) keys.push_back({stage.at, ShimmyPose(hang, way, stage)});
  keys.front().pose = Hanging(hang);
  keys.back().pose = Hanging(hang).At(way);
  return Bake(Format("{} Shimmy {}", NameOf(hang), wayName), kClimbMoveSeconds, keys,
              {.events = {{0.3f, "Touch"}, {0.92f, "Touch"}}});
}

ClipPtr ClimbJumpClip(Hang hang, const char* wayName, Vec3 way) {
  const Vec3 heading = Normalized(way);
  std::vector<PoseKey> keys = {{0, Hanging(hang)},
                               {0.24f, Absorbing(hang, -heading)},
                               {0.45f, ClimbJumpFlight(hang, way)},
                               {0.56f, ComingDownOnto(hang, way)},
                               {0.66f, Hanging(hang).At(way)},
                               {0.8f, Absorbing(hang, heading).At(way)},
                               {1, Hanging(hang).At(way)}};
  // Up, the flight takes the hands up off the grips by itself.
  if (heading.y < 0) keys.insert(keys.begin() + 2, {0.32f, LeavingTheGrips(hang, heading)});
  if (heading.y == 0) keys.insert(keys.begin() + 2, {0.32f, RisingOffTheGrips(hang, way)});
  return Bake(Format("{} Jump {}", NameOf(hang), wayName), kClimbMoveSeconds, keys,
              {.events = {{0.26f, "Leap"}, {0.66f, "Grab"}}});
}

// The hands come up the front of the body, close in, not level ahead: the grab may start with the body
// against the wall, and the target match draws it back from there only once the feet start to leave the
// ground.
ClipPtr GrabFromGroundClip(Hang hang) {
  constexpr Vec3 kHung{0, 0.7f, 0.25f};
  const KeyPose swingingUp = Crouch(0.2f).Hands({0.22f, 1.1f, 0.06f}, kUp, kBack).Head(-30);
  const KeyPose takingOff =
      Stand().Hands({0.24f, 1.62f, 0.08f}, kUp, kForward).Head(-28).Feet({kStanceWidth, 0, 0}, 25, 7);
  return Bake(Format("Idle To {} Hang", NameOf(hang)), 0.95f,
              {{0, Stand()},
               {0.2f, Crouch(0.35f).Shift(kBack * 0.1f).Spine(0).Arms(-30, 14, 25).Head(-35)},
               {0.25f, swingingUp},
               {0.3f, takingOff},
               {0.44f, ReachingUp().At({0, 0.48f, 0.14f})},
               {0.58f, Catching(hang).At(kHung)},
               {0.76f, Absorbing(hang, kForward * 0.5f).At(kHung)},
               {1, Hanging(hang).At(kHung)}},
              {.events = {{0.28f, "Leap"}, {0.58f, "Grab"}}});
}

ClipPtr DropToHangClip(Hang hang) {
  const Vec3 hung = -OnTop().rootPosition();
  return Bake(Format("Drop To {} Hang", NameOf(hang)), 1.4f,
              {{0, Stand()},
               {0.08f, Crouch(0.15f).Foot(kL, {-0.14f, 0.12f, -0.04f}, 15)},
               {0.18f, Crouch(0.45f).Foot(kR, {0.14f, 0.1f, -0.1f}, 15)},
               {0.31f, Moved(Kneeling().Ankle(kL, {-0.12f, 2.08f, 0.15f}, 45), hung)},
               {0.39f, Moved(Kneeling(), hung)},
               {0.47f, Moved(Hooking(), hung)},
               {0.56f, Moved(Propped(hang), hung)},
               {0.62f, Moved(HandsOnTop(hang), hung)},
               {0.68f, Moved(PulledUp(hang), hung)},
               {0.86f, Absorbing(hang, kForward * 0.3f).At(hung)},
               {1, Hanging(hang).At(hung)}},
              {.events = {{0.4f, "Touch"}, {0.8f, "Grab"}}});
}

// A flight fades into the catch over its first 0.3, so the hands close only once the fall's pose has gone:
// with its arms still in the blend they would close low, and reach into the wall under the edge.
ClipPtr CatchClip(Hang hang) {
  const KeyPose reaching = ReachingUp().Arms(140, 16, 30).Shift({0, -0.04f, -0.12f});
  const ClipOptions options{.events = {{0.34f, "Grab"}}};
  if (hang == Hang::Braced) {
    return Bake(
        "Catch Braced", 0.65f,
        {{0, reaching}, {0.34f, Catching(hang)}, {0.6f, Absorbing(hang, kForward)}, {1, Hanging(hang)}},
        options);
  }
  return Bake("Catch Free", 1.0f,
              {{0, reaching}, {0.34f, Swung(-22)}, {0.6f, Swung(18)}, {0.82f, Swung(-7)}, {1, Hanging(hang)}},
              options);
}

// The free hand swings up over the head before it comes down onto its grip: raised only level, it would come
// to the lip from below, and the hang, drawing it onto the grip, would pull its fingers up into the lip.
ClipPtr OneHandedCatchClip() {
  const auto byRightHand = [](float swing, float leftArmRaised) {
    return Swung(swing, 9)
        .Shift({0.04f, -0.03f, 0})
        .Spine(0, -14, -12)
        .Arm(kL, leftArmRaised, 42, 30)
        .Fist(kL, 0.1f);
  };
  return Bake("Catch One-Handed", 1.1f,
              {{0, byRightHand(-8, 70)},
               {0.28f, byRightHand(14, 10)},
               {0.52f, byRightHand(-6, 150)},
               {0.74f, Swung(4, -4)},
               {1, Hanging(Hang::Free)}},
              {.events = {{0.08f, "Grab"}, {0.74f, "Touch"}}});
}

// The root waits out the fade into the clip, which would lose some of its travel.
ClipPtr ClimbUpClip(Hang hang) {
  const KeyPose gathered = Hanging(hang).Shift({0, 0.16f, hang == Hang::Free ? -0.06f : 0.04f});
  return Bake(Format("{} Climb Up", NameOf(hang)), hang == Hang::Free ? 1.45f : 1.25f,
              {{0, Hanging(hang)},
               {0.18f, gathered},
               {0.35f, PulledUp(hang)},
               {0.44f, HandsOnTop(hang)},
               {0.52f, Propped(hang)},
               {0.61f, Hooking()},
               {0.7f, Kneeling()},
               {0.78f, SteppingUp()},
               {0.85f, Rising()},
               {1, OnTop()}},
              {.events = {{0.2f, "Leap"}, {0.5f, "Touch"}}});
}

// The hands lift off the lip and open out to the sides, as the fall has them, so that none reaches for the
// wall that the body drops past. Braced, the feet push the body off it. They go up over the shoulders, not
// ahead of the body: held under the hang, as a runner's is, hands raised ahead would go up into the lip.
ClipPtr LetGoClip(Hang hang) {
  const float away = hang == Hang::Braced ? 0.3f : 0.12f;
  const KeyPose released = Airborne().Arms(160, 60, 20).Head(20).Leg(kL, 16, 30, 6).Leg(kR, 6, 24, 6);
  return Bake(Format("{} Let Go", NameOf(hang)), 0.3f,
              {{0, Hanging(hang)},
               {0.2f, Hanging(hang).At({0, -0.01f, -0.15f * away})},
               {0.5f, released.Shift({0, -0.06f, 0}).At({0, -0.05f, -0.4f * away})},
               {1, released.Arms(40, 95, 35).At({0, -0.32f, -away})}},
              {.events = {{0.1f, "Touch"}}});
}

// The leading knee comes up only once the hips are over the lip that the hands let go of: raised at once,
// it would swing forward through it.
ClipPtr JumpUpWallClip() {
  const KeyPose passingTheLip = ReachingUp().Leg(kR, 18, 45, 4, 30);
  return Bake("Braced Jump Up The Wall", 0.7f,
              {{0, Hanging(Hang::Braced)},
               {0.3f, Absorbing(Hang::Braced, kZero)},
               {0.5f, PulledUp(Hang::Braced).RootAt({0, 0.55f, 0})},
               {0.76f, passingTheLip.At({0, 1.45f, 0})},
               {1, ReachingUp().At({0, 1.75f, 0})}},
              {.events = {{0.35f, "Leap"}}});
}

// Only the first half or so is played: the flight takes over from there.
ClipPtr PushOffClip(Hang hang, float degreesRight) {
  const Vec3 heading = Yaw(degreesRight) * kForward;
  const std::string name = Format("{} Push Off {:.0f}", NameOf(hang), degreesRight);
  const KeyPose away = Leaping().At(heading * 1.1f + kUp * 0.3f, degreesRight);
  if (hang == Hang::Braced) {
    const KeyPose coiled =
        Hanging(hang).Shift({0, 0.05f, 0.1f}).Spine(8, 35).Head(-5, 55).Arm(kR, 40, 45, 80);
    // Degrees forward: the trailing arm swings ahead on a leap away from the wall, but back on one along it,
    // where ahead lies over the lip.
    const float trailingArm = -50 - 135 * heading.z;
    const KeyPose springing = Leaping()
                                  .Arm(kL, trailingArm, 18, 55, 15)
                                  .At(heading * 0.3f + Vec3{0, 0.14f, -0.08f}, degreesRight * 0.75f);
    return Bake(name, 0.75f,
                {{0, Hanging(hang)},
                 {0.1f, Grip(Hanging(hang), kR, kOffTheGrip)},
                 {0.25f, coiled},
                 {0.36f, Grip(coiled, kL, kOffTheGrip)},
                 {0.52f, springing},
                 {1, away}},
                {.events = {{0.35f, "Leap"}}});
  }
  // A leap along the wall swings the body out from it too, and the flight then turns it about its root
  // toward where it flies, which swings the hand that held on toward the wall.
  const Vec3 out = kBack * 0.1f * std::abs(heading.x);
  const KeyPose swungOut = Swung(26 * heading.z, 26 * heading.x).RootAt(heading * 0.3f + kUp * 0.08f + out);
  const KeyPose turned =
      Grip(swungOut.At(swungOut.rootPosition(), degreesRight * 0.4f), kL).Arm(kR, 110, 35, 40);
  const KeyPose swinging = Swung(-24 * heading.z, -20 * heading.x);
  const ClipOptions options{.events = {{0.55f, "Leap"}}};
  if (degreesRight < 90) {
    // To the front, which only a swinging hold allows, past a bar: the hand that lets go first drops off the
    // grip before it swings ahead under the bar, and the one that holds on keeps still until the move lets
    // go as the flight takes over.
    const Vec3 wrist = OnSide(kR, kGripWrist);
    std::vector<PoseKey> keys = {
        {0, Hanging(hang)},
        {0.32f, swinging},
        {0.4f, swinging.Hand(kR, wrist + Vec3{0, -0.06f, -0.08f}, Normalized(Vec3{0.2f, 1, -0.5f}),
                             Normalized(Vec3{0, 0.5f, 1}))},
        {0.5f, swinging.Hand(kR, wrist + Vec3{0, -0.3f, 0.02f}, Normalized(Vec3{0.1f, -1, 0.2f}),
                             Normalized(Vec3{0, 0.2f, 1}))},
        {0.66f, turned}};
    LetGoUnder(keys, turned, {kL}, 0.8f, kFreePushOffSeconds);
    keys.push_back({1, away});
    return Bake(name, kFreePushOffSeconds, keys, options);
  }
  // The flight takes over at 0.6 and fades into its own pose, which would swing a hand still closed on its
  // grip into the lip: by then the hand that holds on has lifted off it, and far enough back from the lip
  // that the flight's turn and its arms swung ahead keep the forearm out of it as the body flies along the
  // wall.
  constexpr Vec3 kClearOfTheLip{0, 0.05f, -0.2f};
  return Bake(name, kFreePushOffSeconds,
              {{0, Hanging(hang)},
               {0.32f, swinging},
               {0.52f, turned},
               {0.6f, Grip(turned, kL, kClearOfTheLip)},
               {1, away}},
              options);
}

// The grip is held from 0.6 to 0.75, where the move lets go as the flight takes over, however late in a long
// frame the hold ended. The flight then carries the body forward and up faster than the arms could follow
// over the bar: the hands drop under it first and trail behind, then reach up high for the next bar, which
// they come to from above.
ClipPtr SwingOffClip() {
  constexpr float kSeconds = 0.5f;
  const KeyPose front = Swung(40).RootAt({0, 0.2f, 0.55f});
  std::vector<PoseKey> keys = {{0, Swung(10)}, {0.3f, Swung(22).RootAt({0, 0.04f, 0.2f})}, {0.6f, front}};
  LetGoUnder(keys, front.Fists(0.1f), {kL, kR}, 0.75f, kSeconds);
  keys.push_back({1, Leaping().Arms(175, 12, 15).At({0, 0.45f, 1.1f})});
  return Bake("Swing Off", kSeconds, keys, {.events = {{0.45f, "Leap"}}});
}

}  // namespace content
