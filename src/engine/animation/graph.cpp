/*
 * Evaluates a tree of clips and mixers in two separate passes. Advance moves time on and gathers
 * root motion and events in a StepResult; Sample reads the pose and tracks at the time reached.
 * Weights multiply on the way down, so a clip gets its share of the whole. Each node feeds one
 * mixer at most, and Connect and Disconnect keep both ends of that link in agreement.
 */
#include "engine/animation/graph.h"

#include <utility>

#include "engine/animation/track_mixer.h"

namespace engine {
namespace {

BodyPart PartOf(Bone bone) {
  using enum Bone;
  // The tests build on each other and on the order of the Bone enum: spine, head, left arm, right
  // arm, left leg, right leg. A bone moved there changes its part here.
  if (bone == Hips) return BodyPart::Root;
  if (bone <= Chest) return BodyPart::Body;
  if (bone <= Head) return BodyPart::Head;
  if (bone <= LeftHand) return BodyPart::LeftArm;
  if (bone == LeftFingers) return BodyPart::LeftFingers;
  if (bone <= RightHand) return BodyPart::RightArm;
  if (bone == RightFingers) return BodyPart::RightFingers;
  return bone <= LeftToes ? BodyPart::LeftLeg : BodyPart::RightLeg;
}

// `under` with the parts that the mask moves taken from `over`.
HumanPose Masked(HumanPose under, const HumanPose& over, const AvatarMask& mask) {
  // Only the place of the hips; their rotation follows in the loop, as PartOf counts Hips as Root.
  if (mask.Has(BodyPart::Root)) under.hips = over.hips;
  for (int i = 0; i < kBoneCount; ++i) {
    if (mask.Moves(static_cast<Bone>(i))) under.rotations[i] = over.rotations[i];
  }
  return under;
}

}  // namespace

void StepResult::AddRootMotion(const Pose& motion, float weight) {
  move += motion.position * weight;
  // Only the turn about up is kept. A facing of (1, 0, 0) gives atan2(1, 0), which is 90 degrees.
  const Vec3 facing = motion.rotation * kForward;
  turn += std::atan2(facing.x, facing.z) * kRadToDeg * weight;
}

void StepResult::AddEvents(const AnimationClip& clip, float from, float to) {
  if (clip.events.empty()) return;
  // Starts a pass early for events at 1, which fall on the start of the next pass. From 2.0 to
  // 2.1, pass 1 puts such an event at 2.0, where it is heard. The test for `pass >= 0` keeps it
  // silent at the very start, before a pass has been played.
  const int first = clip.loop ? static_cast<int>(std::floor(from)) - 1 : 0;
  const int last = clip.loop ? static_cast<int>(std::floor(to)) : 0;
  for (int pass = first; pass <= last; ++pass) {
    for (const ClipEvent& event : clip.events) {
      if (pass >= 0 && pass + event.at >= from && pass + event.at < to) events.push_back(&event);
    }
  }
}

void ClipNode::Advance(float seconds, float weight, StepResult& result) {
  const float from = time / clip->length;
  time += seconds * speed;
  const float to = time / clip->length;
  result.AddRootMotion(clip->RootMotion(from, to), weight);
  // Events count from the furthest point reached, not from `from`: after `time` is set back, none
  // repeats until playback gets past that point. The weight plays no part, so a clip at weight 0
  // is heard too.
  result.AddEvents(*clip, heardUntil_, to);
  heardUntil_ = std::max(heardUntil_, to);
}

bool ClipNode::Sample(float weight, TrackMixer& tracks, HumanPose& pose) {
  tracks.Add(clip, time / clip->length, weight);
  if (clip->frames.empty()) return false;
  pose = clip->BodyAt(time / clip->length).pose;
  return true;
}

bool AvatarMask::Moves(Bone bone) const { return Has(PartOf(bone)); }

MixerNode::~MixerNode() {
  // A node may outlive its mixer when something else holds it, and its `output_` would then
  // dangle.
  for (size_t i = 0; i < inputs_.size(); ++i) Disconnect(i);
}

void MixerNode::Connect(int input, NodePtr node) {
  if (MixerNode* former = node ? node->output_ : nullptr) {
    // The two ends of a link change together, so the search finds the node. Without this step two
    // mixers would advance it.
    former->Disconnect(std::ranges::find(former->inputs_, node, &Input::node) - former->inputs_.begin());
  }
  Disconnect(input);
  if (node) node->output_ = this;
  inputs_[input].node = std::move(node);
}

NodePtr MixerNode::Disconnect(int input) {
  NodePtr node = std::exchange(inputs_.at(input).node, nullptr);
  if (node) node->output_ = nullptr;
  return node;
}

float MixerNode::RootShare(size_t index) const {
  const Input& own = inputs_[index];
  // A layer that covers the root takes its share from the inputs before it. With a base at 1 and
  // such a layer at 0.25, the base moves the root by 0.75 and the layer by 0.25.
  float share = !own.mask || own.mask->Has(BodyPart::Root) ? own.weight : 0;
  for (size_t i = index + 1; i < inputs_.size(); ++i) {
    const Input& layer = inputs_[i];
    if (layer.node && layer.mask && layer.mask->Has(BodyPart::Root)) share *= 1 - Clamp01(layer.weight);
  }
  return share;
}

void MixerNode::Advance(float seconds, float weight, StepResult& result) {
  for (size_t i = 0; i < inputs_.size(); ++i) {
    // Inputs at weight 0 advance too, so they keep time while they are faded out.
    if (inputs_[i].node) inputs_[i].node->Advance(seconds * speed, weight * RootShare(i), result);
  }
}

bool MixerNode::Sample(float weight, TrackMixer& tracks, HumanPose& pose) {
  float total = 0;
  HumanPose sampled;
  const auto sample = [&](const Input& input) {
    return input.node && input.weight > 0 && input.node->Sample(weight * input.weight, tracks, sampled);
  };
  for (const Input& input : inputs_) {
    if (input.mask || !sample(input)) continue;
    total += input.weight;
    // A running average that needs no second pass: with weights 1 and 3, the first input replaces
    // `pose` entirely and the second is blended in by 3/4.
    pose.BlendTowards(sampled, input.weight / total);
  }
  for (const Input& input : inputs_) {
    if (!input.mask || !sample(input)) continue;
    total += input.weight;
    // Outside the mask both sides of the blend are the same pose, so those parts stay as they are.
    pose.BlendTowards(Masked(pose, sampled, *input.mask), Clamp01(input.weight));
  }
  return total > 0;
}

}  // namespace engine
