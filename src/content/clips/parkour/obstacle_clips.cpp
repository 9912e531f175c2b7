#include "content/clips/parkour/obstacle_clips.h"

#include "content/clips/parkour/hang_poses.h"

namespace content {
namespace {

constexpr float kFace = 0.55f;  // Where the obstacle begins.
constexpr float kHandSpread = 0.24f;

// Kept back, as the move may start with the body against the face, and the arms swung back for the leap.
KeyPose Gathering() { return Crouch(0.3f).Spine(0).Arms(-25, 14, 30).Head(-18).At(kBack * 0.08f); }

// The hands rise close to the chest and come over a top at `height` from above: the body may stand nearer
// the face than the clip was made for, and the match takes it back only as the hands arrive.
KeyPose Reaching(const KeyPose& pose, float height) {
  const float chest = pose.rootPosition().z + 0.2f;
  return pose.Hands({kHandSpread, height + 0.14f, chest}, {0, 0.2f, 1}, {0, -1, 0.1f});
}

// Adds the way from the palms propped on the top to standing on it: propped, hooking a foot on, kneeling
// and rising at the given times, and on top at the end. `shift` takes the hang's frame into the clip's.
std::vector<PoseKey> OverTheTop(std::vector<PoseKey> keys, Hang hang, Vec3 shift, std::array<float, 4> at) {
  const KeyPose stages[] = {Propped(hang), Hooking(), Kneeling(), Rising()};
  for (size_t i = 0; i < at.size(); ++i) keys.push_back({at[i], Moved(stages[i], shift)});
  keys.push_back({1, Moved(OnTop(), shift)});
  return keys;
}

}  // namespace

ObstacleClip StepUpClip() {
  constexpr float kContact = 0.5f;
  constexpr Vec3 kFoothold{0.09f, kStepHeight, kFace + 0.2f};
  const KeyPose lifting = Stride(kL).At({0, 0.12f, 0.06f}).Foot(kL, {-0.08f, 0, 0.1f}, 30).Leg(kR, 105, 105);
  const KeyPose pushing = Stride(kR)
                              .At({0, kStepHeight, kFace})
                              .Hips({0, 1.2f, kFace - 0.08f})
                              .Pelvis(22, -6)
                              .Foot(kR, kFoothold)
                              .Leg(kL, 0, 35, 0, 45);
  const KeyPose passing = Stride(kR).At({0, kStepHeight, kFace + 0.24f}).Foot(kR, kFoothold).Leg(kL, 35, 90);
  return {Bake("Step Up", 0.6f,
               {{0, Stride(kL)},
                {0.26f, lifting},
                {kContact, pushing},
                {0.76f, passing},
                {1, Stride(kL).At({0, kStepHeight, kFace + 0.42f})}}),
          AvatarTarget::Root, kContact};
}

ObstacleClip VaultOverClip() {
  constexpr float kContact = 0.4f;
  const KeyPose takeOff =
      Stride(kL).At({0, 0.08f, -0.04f}).Pelvis(18, 0, -12).Leg(kR, 45, 95, 30).Arm(kL, 60, 10, 30);
  const KeyPose planted = Palm(Stand().At({0, 0.25f, 0.3f}), kL, {-0.18f, kVaultHeight, kFace})
                              .Hips({0.1f, 1.25f, 0.28f})
                              .Pelvis(22, -10, -38)
                              .Spine(14, 0, -8)
                              .Head(-20, 0, 30)
                              .Ankle(kR, {0.62f, 1.2f, 0.46f}, 15)
                              .Ankle(kL, {0.5f, 1.14f, 0.06f}, 35)
                              .Knee(kL, {0, 0.7f, 1})
                              .Knee(kR, {0, 1, 1})
                              .Arm(kR, 20, 75, 35);
  const KeyPose crossing =
      Palm(planted.At({0, 0.35f, 0.8f}), kL, {-0.18f, kVaultHeight + 0.035f, kFace + 0.1f})
          .Hips({0.16f, 1.3f, 0.82f})
          .Pelvis(-8, -18, -52)
          .Ankle(kR, {0.6f, 1.26f, 1.38f})
          .Ankle(kL, {0.62f, 1.2f, 0.98f}, 25);
  const KeyPose dropping = Airborne().At({0, 0.2f, 1.3f}).Pelvis(-6, -8, -16).Leg(kR, 38, 22).Leg(kL, 50, 95);
  const KeyPose landed = Stride(kR).Shift({0, -0.12f, 0}).Pelvis(18).Leg(kL, 48, 115).At({0, 0, 1.6f});
  return {Bake("Vault Over", 0.85f,
               {{0, Stride(kL)},
                {0.2f, takeOff},
                {kContact, planted},
                {0.55f, crossing},
                {0.7f, dropping},
                {0.84f, landed},
                {1, Stride(kL).At({0, 0, 1.9f})}},
               {.events = {{0.2f, "Leap"}, {kContact, "Touch"}}}),
          AvatarTarget::LeftHand, kContact};
}

ObstacleClip VaultOnClip() {
  constexpr float kContact = 0.4f;
  const KeyPose planted = Palms(Stand().At({0, 0.3f, 0.2f}), {kHandSpread + 0.04f, kVaultHeight, kFace})
                              .Hips({0, 1.22f, 0.1f})
                              .Pelvis(48)
                              .Spine(18)
                              .Head(-45)
                              .Legs(62, 80, 3, 35);
  const KeyPose tucked =
      Palms(planted.At({0, 0.8f, 0.5f}), {kHandSpread + 0.04f, kVaultHeight + 0.035f, kFace + 0.08f})
          .Hips({0, 1.58f, 0.32f})
          .Pelvis(66)
          .Ankle(kL, {-0.1f, kVaultHeight + 0.17f, 0.46f}, 25)
          .Ankle(kR, {0.1f, kVaultHeight + 0.17f, 0.5f}, 25);
  const Vec3 top{0, kVaultHeight, kFace + 0.38f};
  return {Bake("Vault On", 0.85f,
               {{0, Stride(kL)},
                {0.2f, Gathering()},
                {kContact, planted},
                {0.55f, tucked},
                {0.72f, Crouch(0.75f).At(top)},
                {1, Stand().At(top)}},
               {.events = {{0.22f, "Leap"}, {kContact, "Touch"}}}),
          AvatarTarget::RightHand, kContact};
}

ObstacleClip ClimbBlockClip() {
  constexpr float kContact = 0.36f;
  const Vec3 shift = Vec3{0, kChestHeight, kFace} - kEdge;
  const KeyPose planted = Palms(Stand().At({0, 0.3f, 0.2f}), {kHandSpread, kChestHeight, kFace})
                              .Hips({0, 1.28f, 0.22f})
                              .Pelvis(14)
                              .Spine(16)
                              .Head(-20)
                              .Leg(kL, 10, 20, 2, 45)
                              .Leg(kR, 32, 70, 8, 35);
  return {Bake("Climb Block", 1.15f,
               OverTheTop({{0, Stand()}, {0.18f, Gathering()}, {kContact, planted}}, Hang::Free, shift,
                          {0.5f, 0.59f, 0.68f, 0.82f}),
               {.events = {{0.2f, "Leap"}, {kContact, "Touch"}}}),
          AvatarTarget::RightHand, kContact};
}

ObstacleClip ClimbWallClip() {
  constexpr float kContact = 0.34f;
  const Vec3 shift = Vec3{0, kHeadHeight, kFace} - kEdge;
  const KeyPose caught = Stand()
                             .At({0, 0.3f, 0.15f})
                             .Hips({0, 1.22f, 0.1f})
                             .Pelvis(6)
                             .Spine(8)
                             .Head(-28)
                             .Hands({kHandSpread, kHeadHeight, kFace}, kForward, kDown)
                             // Back from the wall: the forearms, which the wrists plant on the edge itself,
                             // would otherwise cross its corner.
                             .Elbow(kL, {-0.5f, -0.6f, -1})
                             .Elbow(kR, {0.5f, -0.6f, -1})
                             .Ankle(kR, {0.14f, 0.8f, kFace - 0.2f}, -60)
                             .Knee(kR, {1, 0.6f, 0.2f})
                             .Leg(kL, 8, 25, 2, 45);
  const KeyPose rising = Stand()
                             .At({0, 0.2f, 0.08f})
                             .Hips({0, 1.12f, 0.04f})
                             .Pelvis(4)
                             .Spine(6)
                             .Head(-30)
                             .Leg(kR, 40, 70)
                             .Leg(kL, 8, 25, 2, 45);
  // The palms stay where they landed on the top: closing them round the edge as a hang does, the fingers
  // would cut its corner.
  const KeyPose pullingUp =
      Moved(Braces(Palms(PulledUp(Hang::Braced), kEdge + kRight * kHandSpread), {0, 0.16f, -0.14f})
                .Shift(kBack * 0.04f),
            shift);
  return {Bake("Climb Wall", 1.45f,
               OverTheTop({{0, Stand()},
                           {0.17f, Gathering()},
                           {0.27f, Reaching(rising, kHeadHeight)},
                           {kContact, caught},
                           {0.46f, pullingUp}},
                          Hang::Braced, shift, {0.59f, 0.66f, 0.73f, 0.85f}),
               {.events = {{0.19f, "Leap"}, {kContact, "Grab"}}}),
          AvatarTarget::RightHand, kContact};
}

// The left sole is matched to the wall at 0.3. Each step lays the shoe flat against it.
ClipPtr WallRunClip() {
  constexpr float kWall = 0.72f;
  const auto step = [](Side side, float height) {
    const Side other = side == kL ? kR : kL;
    return Stand()
        .At({0, height, 0.3f})
        .Shift({0, -0.04f, -0.32f})
        .Pelvis(6)
        .Spine(18, Outward(side) * 14)
        .Head(-32)
        .Ankle(side, {Outward(side) * 0.1f, height + 0.74f, kWall - kAnkleHeight}, -86)
        .Knee(side, {Outward(side) * 0.2f, 1, 0.5f})
        .Leg(other, 14, 22, 0, 20)
        .Arm(other, 105, 20, 90)
        .Arm(side, -25, 20, 90)
        .Fists(0.6f);
  };
  // Between steps the shoes are drawn back, or their toes would cut through the wall as they turn.
  const auto passing = [&](Side leaving, float height) {
    const Side coming = leaving == kL ? kR : kL;
    return step(leaving, height)
        .Shift({0, 0, 0.06f})
        .Spine(18)
        .Arms(25, 20, 95)
        .Ankle(leaving, {Outward(leaving) * 0.1f, height + 0.38f, kWall - 0.25f}, -35)
        .Ankle(coming, {Outward(coming) * 0.1f, height + 0.42f, kWall - 0.32f}, -35);
  };
  const KeyPose gathering =
      Stride(kR).Foot(kR, {0.07f, 0, 0}).Arm(kL, 0, 16, 110);  // The wall may be a shoe's length away.
  const KeyPose reaching = Airborne().Pelvis(0).Spine(0).Head(-30).Arms(152, 16, 20).Leg(kL, 22, 45);
  return Bake("Wall Run", 0.95f,
              {{0, gathering},
               {0.14f, gathering.At({0, 0.12f, -0.02f}).Leg(kL, 50, 95)},
               {0.24f, Moved(passing(kR, 0.33f), kBack * 0.13f).Leg(kR, 10, 25, 0, 30)},
               {0.3f, step(kL, 0.5f)},
               {0.39f, passing(kL, 0.76f)},
               {0.48f, step(kR, 1.0f)},
               {0.57f, passing(kR, 1.2f)},
               {0.66f, step(kL, 1.38f)},
               {0.75f, passing(kL, 1.52f).Arms(115, 22, 85).Leg(kR, 14, 30)},
               {0.86f, reaching.At({0, 1.62f, 0.3f})},
               // Up over the head as it drops away: reaching forward, the hands would be in the wall.
               {1, reaching.Arms(155, 30, 30).At({0, 1.55f, 0.3f})}},
              {.events = {{0.3f, "Touch"}, {0.48f, "Touch"}, {0.66f, "Touch"}}});
}

}  // namespace content
