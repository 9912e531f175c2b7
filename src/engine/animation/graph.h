#pragma once

#include <bitset>
#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/clip.h"

// The tree of nodes that an animator evaluates. A node lives for as long as something holds it.
namespace engine {

class MixerNode;
class TrackMixer;

// What the nodes add up while time passes, each by its weight.
struct StepResult {
  void AddRootMotion(const Pose& motion, float weight);
  // Notes the events from `from` up to but not including `to`.
  void AddEvents(const AnimationClip& clip, float from, float to);

  Vec3 move;       // In the root's frame before the step.
  float turn = 0;  // Degrees about up.
  std::vector<const ClipEvent*> events;
};

class AnimationNode {
 public:
  virtual ~AnimationNode() = default;

  virtual void Advance(float seconds, float weight, StepResult& result) = 0;
  // Adds its tracks by `weight`. False, with `pose` untouched, when it has no humanoid pose.
  virtual bool Sample(float weight, TrackMixer& tracks, HumanPose& pose) = 0;

  MixerNode* output() const { return output_; }  // The mixer that this feeds, if any.

  float speed = 1;  // Of this node and all that feed it.

 private:
  friend class MixerNode;

  MixerNode* output_ = nullptr;
};

using NodePtr = std::shared_ptr<AnimationNode>;

class ClipNode final : public AnimationNode {
 public:
  explicit ClipNode(ClipPtr clip) : clip(std::move(clip)) {}

  void Advance(float seconds, float weight, StepResult& result) override;
  bool Sample(float weight, TrackMixer& tracks, HumanPose& pose) override;

  const ClipPtr clip;
  float time = 0;  // Seconds.

 private:
  float heardUntil_ = 0;
};

// clang-format off
enum class BodyPart {
  Root, Body, Head, LeftLeg, RightLeg, LeftArm, RightArm, LeftFingers, RightFingers,
  LeftFootIK, RightFootIK, LeftHandIK, RightHandIK,
};
// clang-format on

// The parts that a layer moves. Root is the root motion and the hips.
class AvatarMask {
 public:
  AvatarMask(std::initializer_list<BodyPart> parts = {}) {
    for (const BodyPart part : parts) Set(part, true);
  }

  void Set(BodyPart part, bool on) { parts_[static_cast<int>(part)] = on; }
  bool Has(BodyPart part) const { return parts_[static_cast<int>(part)]; }
  bool Moves(Bone bone) const;

 private:
  std::bitset<13> parts_;
};

// Inputs without a mask are averaged by weight. Those with one are then laid over them, in order, each
// covering its parts by its weight.
class MixerNode final : public AnimationNode {
 public:
  explicit MixerNode(int inputs = 2) : inputs_(inputs) {}
  MixerNode(const MixerNode&) = delete;
  ~MixerNode() override;

  // Takes `node` from wherever it was connected. An empty node clears the input.
  void Connect(int input, NodePtr node);
  NodePtr Disconnect(int input);
  const NodePtr& input(int input) const { return inputs_.at(input).node; }
  float weight(int input) const { return inputs_.at(input).weight; }
  void SetWeight(int input, float weight) { inputs_.at(input).weight = weight; }
  void SetMask(int input, const AvatarMask& mask) { inputs_.at(input).mask = mask; }

  void Advance(float seconds, float weight, StepResult& result) override;
  bool Sample(float weight, TrackMixer& tracks, HumanPose& pose) override;

 private:
  struct Input {
    NodePtr node;
    float weight = 0;
    std::optional<AvatarMask> mask;
  };

  float RootShare(size_t input) const;

  std::vector<Input> inputs_;
};

}  // namespace engine
