/*
 * Turns humanoid poses into clips sampled at 60 frames a second. Bake checks its keys, closes a
 * loop and lets an Inbetweener blend bones, hips, root and limb paths at a given time, while
 * Generate solves a freshly computed pose for each frame. Both pass Record a function from clip
 * fraction to BodyFrame. Record samples it, measures the foot curves from the finished frames and
 * makes the clip.
 */
#include "content/clips/bake.h"

namespace content {
namespace {

constexpr float kFramesPerSecond = 60;

class RotationCurve {
 public:
  void Add(float at, Quat rotation) {
    Vec4 value{rotation.x, rotation.y, rotation.z, rotation.w};
    // A quaternion and its negative are the same turn, but the components are blended one by one.
    // Keys (0, 0, 0, 1) and (0, 0, 0, -1) would blend through zero, which cannot be normalized;
    // flipping the second keeps them equal.
    if (!curve_.keys.empty() && glm::dot(value, curve_.keys.back().value) < 0) value = -value;
    curve_.keys.push_back({at, value});
  }
  Quat Evaluate(float at) const {
    const Vec4 value = curve_.Evaluate(at);
    return Normalized(Quat(value.w, value.x, value.y, value.z));
  }

 private:
  CurveOf<Vec4> curve_;
};

// A limb's path in clip space, and how firmly the limb keeps to it.
struct LimbPath {
  void Add(float at, Limb limb, const KeyPose& key, const HumanPose& solved) {
    const KeyPose::LimbPose& own = key.limb(limb);
    const Pose end = key.root() * solved.Locate(EndBone(limb));
    // A limb that its key leaves free still gets a place, worked back from its solved end bone, so
    // that a path to a placed key sets out from where the limb really is.
    place.keys.push_back({at, own.placed ? own.place : end.position - EndOf(limb, kZero, 0, 0)});
    roll.keys.push_back({at, {own.heelLift, own.placed ? own.heading : key.rootYaw()}});
    // The flags become 0 or 1, so between a free and a placed key the limb is drawn to its path by
    // degrees.
    firmness.keys.push_back({at, Vec2(own.placed, own.facing.has_value())});
    facing.Add(at, end.rotation);
  }

  CurveOf<Vec3> place;
  CurveOf<Vec2> roll;      // Heel lift and heading.
  CurveOf<Vec2> firmness;  // Of the place and of the facing.
  RotationCurve facing;
};

// Bones turn from key to key; placed limbs are then brought back to their paths.
class Inbetweener {
 public:
  explicit Inbetweener(const std::vector<PoseKey>& keys) {
    root_.restsAtEnds = false;
    for (const auto& [at, key] : keys) {
      const HumanPose solved = key.Solve();
      root_.keys.push_back({at, key.rootPosition()});
      yaw_.keys.push_back({at, key.rootYaw()});
      hips_.keys.push_back({at, key.root().TransformPoint(solved.hips)});
      for (int i = 0; i < kBoneCount; ++i) bones_[i].Add(at, solved.rotations[i]);
      for (const Limb limb : kLimbs) paths_[Index(limb)].Add(at, limb, key, solved);
    }
    // The hips are kept in clip space and so include the root's travel. If they eased to rest at
    // the ends of a travelling clip, the root, which does not, would leave them behind.
    hips_.restsAtEnds = root_.keys.front().value == root_.keys.back().value;
  }

  BodyFrame FrameAt(float at) const {
    const Pose root{root_.Evaluate(at), Yaw(yaw_.Evaluate(at))};
    HumanPose pose{root.InverseTransformPoint(hips_.Evaluate(at))};
    for (int i = 0; i < kBoneCount; ++i) pose.rotations[i] = bones_[i].Evaluate(at);
    std::array<Hold, kLimbCount> holds;
    for (const Limb limb : kLimbs) holds[Index(limb)] = HoldAt(limb, at, root);
    // Comes before any limb is solved, since hips moved after Reach would carry the limb ends off
    // their places.
    DrawHips(pose, holds);
    for (const Limb limb : kLimbs) {
      const LimbPath& path = paths_[Index(limb)];
      const Hold& hold = holds[Index(limb)];
      const Pose end = pose.Locate(EndBone(limb));
      Reach(pose, limb, Lerp(end.position, hold.end, hold.weight));
      // The path's facing is in clip space, the pose in root space. The end bone is turned last,
      // because Reach turns the bones that carry it.
      const Quat facing = Inverse(root.rotation) * path.facing.Evaluate(at);
      pose.Orient(EndBone(limb), Slerp(end.rotation, facing, path.firmness.Evaluate(at).y));
    }
    return {pose, root};
  }

 private:
  Hold HoldAt(Limb limb, float at, const Pose& root) const {
    const LimbPath& path = paths_[Index(limb)];
    const Vec2 roll = path.roll.Evaluate(at);
    return {root.InverseTransformPoint(EndOf(limb, path.place.Evaluate(at), roll.x, roll.y)),
            path.firmness.Evaluate(at).x};
  }

  CurveOf<Vec3> root_, hips_;
  Curve yaw_;
  std::array<RotationCurve, kBoneCount> bones_;
  std::array<LimbPath, kLimbCount> paths_;
};

ParameterCurve GroundedCurve(std::string name, Limb foot, const std::vector<BodyFrame>& frames) {
  ParameterCurve curve{std::move(name), Curve({}, Ease::Linear)};
  for (size_t i = 0; i < frames.size(); ++i) {
    const float lift = frames[i].ends[Index(foot)].y - kAnkleHeight;
    // Gives 1 at 0.02 from the standing ankle height and 0 at 0.08, so 0.05 gives 0.5. The
    // division needs two frames or more, which Record's minimum of one step provides.
    curve.values.keys.push_back({i / (frames.size() - 1.0f), InverseLerp(0.08f, 0.02f, std::abs(lift))});
  }
  return curve;
}

ClipPtr Record(std::string name, float seconds, const std::function<BodyFrame(float)>& frameAt,
               ClipOptions options) {
  AnimationClip clip{std::move(name), seconds, options.loop, {}, std::move(options.events)};
  // 1.4 seconds make 84 steps and 85 frames, as both 0 and 1 are sampled.
  const int steps = std::max(RoundToInt(seconds * kFramesPerSecond), 1);
  for (int i = 0; i <= steps; ++i) clip.frames.push_back(frameAt(static_cast<float>(i) / steps));
  clip.curves = {GroundedCurve("leftFootIK", Limb::LeftFoot, clip.frames),
                 GroundedCurve("rightFootIK", Limb::RightFoot, clip.frames)};
  return MakeClip(std::move(clip));
}

}  // namespace

ClipPtr Bake(std::string name, float seconds, std::vector<PoseKey> keys, ClipOptions options) {
  // Two keys at the same time count as out of order too. The clip is then made from one standing
  // key, with its length and events kept.
  if (keys.empty() || std::ranges::adjacent_find(keys, std::greater_equal(), &PoseKey::at) != keys.end()) {
    LogFault("The keys of clip '{}' are missing or out of order", name);
    keys = {{0, Stand()}};
  }
  if (options.loop && keys.back().at < 1) keys.push_back({1, keys.front().pose});
  const Inbetweener inbetweener(keys);
  return Record(
      std::move(name), seconds, [&](float at) { return inbetweener.FrameAt(at); }, std::move(options));
}

// Nothing is blended or closed here: `poseAt` must itself be smooth, and for a loop its poses at 0
// and 1 must match.
ClipPtr Generate(std::string name, float seconds, const std::function<KeyPose(float)>& poseAt,
                 ClipOptions options) {
  const auto frameAt = [&](float at) {
    const KeyPose key = poseAt(at);
    return BodyFrame(key.Solve(), key.root());
  };
  return Record(std::move(name), seconds, frameAt, std::move(options));
}

}  // namespace content
