/*
 * Builds the bare skin below the head and the bones it hangs on. SculptBody starts each part where
 * `cover` ends, so hidden skin is left out; sides are sculpted as the right one and mirrored.
 * AddFigureBones and BindPoses must list the same bones in step: the skeleton's, then the left
 * socket, then the right.
 */
#include "content/art/figure/body.h"

#include "content/art/figure/face.h"

namespace content {
namespace {

constexpr float kKnuckles = 0.652f;

// The left frame is turned about, so that one tilt and one offset act on both eyes as mirror images.
Pose EyeFrame(float side) { return {EyeCenter(side), Yaw(side < 0 ? 180 : 0)}; }

SceneObject& AddSocket(SceneObject& head, const std::string& suffix, float side) {
  const Pose frame = EyeFrame(side);
  // The outer object holds the rest pose relative to the head; the inner one is the bone, so its
  // own pose starts at zero.
  return head.AddChild("Eye" + suffix, frame.position - RestPosition(Bone::Head), frame.rotation)
      .AddChild("Socket" + suffix);
}

void SculptTorso(Sculptor& sculptor, const Physique& physique, bool covered) {
  const Form torso = TorsoForm(physique);
  // Only the neck is left. A garment that covers the torso has to reach above 1.445, or a gap
  // opens.
  if (covered) return Wrap(sculptor, torso, 1.445f, 0, {{kNeckTop, kSkin}});
  Wrap(sculptor, torso, kCrotch, 0,
       {{kWaist, Dyed(SkinDye::Briefs)}, {1.21f, kSkin}, {1.38f, Dyed(SkinDye::Bra)}, {kNeckTop, kSkin}});
}

void SculptLeg(Sculptor& sculptor, const Physique& physique, const Cover& cover) {
  constexpr float kBriefsEnd = 0.16f;
  const Form leg = LegForm(physique);
  const Band bare{leg.sections.back().at, kSkin};
  // Covers up to 0.16 hide nothing, as the briefs would be cut. Shorts give 0.28, so bare skin
  // starts there.
  if (cover.legs > kBriefsEnd) {
    Wrap(sculptor, leg, cover.legs, 0, {bare});
  } else {
    Wrap(sculptor, leg, kHipCap, 0, {{kBriefsEnd, Dyed(SkinDye::Briefs)}, bare});
  }
  if (!cover.feet) Wrap(sculptor, FootForm(), kHeel, 0, {{kToeTip, kSkin}});
}

}  // namespace

void SculptHand(Sculptor& sculptor, float lift, Color palm, Color fingers) {
  Form hand = ArmForm({});
  hand.roundness = 0.75f;
  hand.sections = {{kWrist - 0.02f, 0.017f, 0.022f, 0.022f},
                   {0.595f, 0.022f, 0.043f, 0.04f},
                   {kKnuckles, 0.016f, 0.045f, 0.043f},
                   {kKnuckles + 0.012f, 0, 0, 0}};
  Wrap(sculptor, hand, hand.sections[0].at, lift, {{hand.sections.back().at, palm}});

  const Vec3 palmward = Cross(hand.axis, kForward);
  // A knot of radius 0 closes a strand, so lift moves it outward instead of thickening it. At a
  // lift of 0.003 a radius of 0.0125 becomes 0.0155, and the tip stays closed.
  const auto knot = [&](float along, float forward, float curl, float radius) {
    const Vec3 place = hand.origin + hand.axis * (along + (radius > 0 ? 0 : lift)) + kForward * forward;
    return Sculptor::Knot{place + palmward * curl, radius > 0 ? radius + lift : 0};
  };
  const struct {
    float forward, length;
  } kFingers[] = {{0.033f, 0.078f}, {0.011f, 0.086f}, {-0.011f, 0.08f}, {-0.032f, 0.064f}};
  for (const auto [forward, length] : kFingers) {
    sculptor.Strand({knot(kKnuckles - 0.008f, forward, 0, kFingerRadius),
                     knot(kKnuckles + length * 0.5f, forward * 1.06f, 0.002f, 0.0125f),
                     knot(kKnuckles + length * 0.9f, forward * 1.08f, 0.014f, 0.011f),
                     knot(kKnuckles + length, forward * 1.08f, 0.02f, 0)},
                    On(Bone::RightFingers), fingers, 4);
  }
  // The thumb follows the hand bone, so it keeps still when the fingers bend.
  sculptor.Strand({knot(0.58f, 0.022f, 0.004f, 0.018f), knot(0.612f, 0.056f, 0.014f, 0.015f),
                   knot(0.645f, 0.066f, 0.024f, 0.012f), knot(0.656f, 0.067f, 0.027f, 0)},
                  On(Bone::RightHand), fingers, 5, palmward);
}

void SculptBody(Sculptor& sculptor, const Physique& physique, const Cover& cover) {
  SculptTorso(sculptor, physique, cover.torso);
  sculptor.Mirrored([&] {
    const Form arm = ArmForm(physique);
    Wrap(sculptor, arm, std::max(cover.arms, kShoulderCap), 0, {{arm.sections.back().at, kSkin}});
    if (!cover.hands) SculptHand(sculptor, 0, kSkin, kSkin);
    SculptLeg(sculptor, physique, cover);
  });
}

std::vector<Ref<SceneObject>> AddFigureBones(SceneObject& parent) {
  SceneObject& hips = AddSkeleton(parent);
  std::vector<Ref<SceneObject>> bones{hips};
  // Starts at 1 because the hips are bone 0 and are not among their own children.
  for (int i = 1; i < kBoneCount; ++i) bones.push_back(hips.FindChild(BoneName(static_cast<Bone>(i))));
  SceneObject& head = *bones[Index(Bone::Head)];
  bones.emplace_back(AddSocket(head, "Left", -1));
  bones.emplace_back(AddSocket(head, "Right", 1));
  return bones;
}

std::vector<Mat4> BindPoses() {
  std::vector<Mat4> poses;
  // Bones rest unturned, so negating the position inverts the pose. The sockets below are turned
  // and need a real inverse.
  for (int i = 0; i < kBoneCount; ++i)
    poses.push_back(MakeMatrix(-RestPosition(static_cast<Bone>(i)), kIdentity));
  for (const float side : {-1.0f, 1.0f})
    poses.push_back(Inverse(MakeMatrix(EyeFrame(side).position, EyeFrame(side).rotation)));
  return poses;
}

}  // namespace content
