#pragma once

#include <array>
#include <optional>

#include "engine/animation/human_pose.h"
#include "game/component.h"

namespace content {

enum Side { kL, kR };

constexpr Side kSides[] = {kL, kR};
constexpr float Outward(Side side) { return side == kL ? -1.0f : 1.0f; }  // The sign of x on that side.
constexpr Limb HandOf(Side side) { return side == kL ? Limb::LeftHand : Limb::RightHand; }
constexpr Limb FootOf(Side side) { return side == kL ? Limb::LeftFoot : Limb::RightFoot; }
constexpr float kShutFist = 115;  // Degrees that a shut fist bends the fingers at the knuckles.

// One pose of a clip. Start from a named one (poses.h) and chain changes:
//
//   Stand().Shift({0, -0.3f, -0.1f}).Pelvis(25).Arms(70, 10, 30)                 a squat
//   Stand().At({0, 0, 0.6f}).Foot(kL, {-0.11f, 0, 0}, 35).Hand(kR, {0.2f, 1.3f, 1.1f})   a step and a reach
//
// Positions are in clip space: the root starts at the origin facing +z, with the floor at y = 0. Standing,
// the hips are at 0.96 and the shoulders at (+-0.19, 1.41); an arm reaches 0.56 and a leg 0.84.
// Angles are degrees: pitch bends forward, yaw turns to the right, roll tips to the right.
//
// A limb is either placed (Hand, Foot, Ankle) or swung by angles (Arm, Leg). Between two keys that place it
// alike it is exactly still. One placed out of reach draws the hips after it.
class KeyPose {
 public:
  struct LimbPose {
    bool placed = false;
    Vec3 place;                  // Of the wrist, or of the sole under the ankle.
    float heelLift = 0;          // Degrees, about the ball of the foot; negative about the heel.
    float heading = 0;           // The yaw of a placed foot.
    std::optional<Quat> facing;  // Without one the hand follows the forearm.
    Vec3 joint;                  // Where a placed elbow or knee points; zero for the natural way.
    Quat swing;                  // Of the upper bone, from the chest or the hips.
    float bend = 0;
    Quat end;  // The wrist or ankle of a swung limb.
    float curl = 0;
  };

  // Puts the root here, carrying along all that is set so far. Root motion is the path of these places.
  KeyPose At(Vec3 position, float yaw = 0) const;
  KeyPose RootAt(Vec3 position) const;  // Moves the root alone; the body stays.

  KeyPose Hips(Vec3 position) const;
  KeyPose Shift(Vec3 hipsOffset) const;                              // In the root's frame.
  KeyPose Pelvis(float pitch, float yaw = 0, float roll = 0) const;  // Tips the whole body about the hips.
  KeyPose Spine(float pitch, float yaw = 0, float roll = 0) const;   // The chest, from the pelvis.
  KeyPose Head(float pitch, float yaw = 0, float roll = 0) const;    // From the chest.

  // From hanging straight down: raised `forward` (90 level, 180 overhead), lifted `out` to the side, the
  // elbow bent, and the forearm turned `inward` across the body.
  KeyPose Arm(Side side, float forward, float out, float elbow, float inward = 0) const;
  KeyPose Hand(Side side, Vec3 wrist) const;
  KeyPose Hand(Side side, Vec3 wrist, Vec3 fingersPoint, Vec3 palmFaces) const;
  KeyPose Wrist(Side side, float towardPalm, float palmDown = 0) const;  // For a hand given no facing.
  KeyPose Fist(Side side, float closed) const;                           // 0 flat, 1 shut.
  KeyPose Elbow(Side side, Vec3 points) const;

  // A sole at y = 0 stands on the floor. Positive `pitch` lifts the heel, negative the toes.
  KeyPose Foot(Side side, Vec3 sole, float pitch = 0, float yaw = 0) const;
  KeyPose Ankle(Side side, Vec3 ankle, float pitch = 0, float yaw = 0) const;  // For a foot off the floor.
  KeyPose Leg(Side side, float forward, float knee, float out = 0, float toesDown = 15) const;
  KeyPose Knee(Side side, Vec3 points) const;

  // Both sides. Places are the right one's, mirrored in the plane x = 0.
  KeyPose Arms(float forward, float out, float elbow, float inward = 0) const;
  KeyPose Hands(Vec3 wrist) const;
  KeyPose Hands(Vec3 wrist, Vec3 fingersPoint, Vec3 palmFaces) const;
  KeyPose Fists(float closed) const;
  KeyPose Feet(Vec3 sole, float pitch = 0, float yaw = 0) const;
  KeyPose Legs(float forward, float knee, float out = 0, float toesDown = 15) const;

  KeyPose Mirrored() const;

  // For the baker.
  const Vec3& rootPosition() const { return root_; }
  float rootYaw() const { return yaw_; }
  Pose root() const { return {root_, Yaw(yaw_)}; }
  const LimbPose& limb(Limb limb) const { return limbs_[Index(limb)]; }
  HumanPose Solve() const;

 private:
  template <class Change>
  KeyPose With(const Change& change) const;
  template <class Change>
  KeyPose With(Limb limb, const Change& change) const;
  void PoseLimb(Limb limb, HumanPose& pose) const;

  Vec3 root_;
  float yaw_ = 0;
  Vec3 hips_ = RestPosition(Bone::Hips);  // From the root.
  Quat pelvis_, spine_, head_;
  std::array<LimbPose, kLimbCount> limbs_;
};

// Where a limb is held, in the root's frame, and how firmly.
struct Hold {
  Vec3 end;
  float weight = 0;
};

// The wrist or ankle of a limb placed so, in clip space.
Vec3 EndOf(Limb limb, Vec3 place, float heelLift, float heading);
// Moves the hips just enough for the held limbs to reach.
void DrawHips(HumanPose& pose, const std::array<Hold, kLimbCount>& holds);

}  // namespace content
