/*
 * Flattens a tree of motions into weighted clips and mixes their length, root motion and body
 * pose. Gather runs from the constructor, sharing each parent's weight among its children by how
 * near the parameters' point is to their places; the other methods only read the leaves it left.
 */
#include "engine/animation/clip_blend.h"

#include "engine/animation/graph.h"

namespace engine {
namespace {

constexpr float kNegligible = 1e-4f;

// 1 at the child's own place, falling to 0 on the way to any other child's.
float Influence(const Motion& child, const std::vector<Motion>& all, Vec2 point) {
  float influence = 1;
  for (const Motion& other : all) {
    const Vec2 way = other.place - child.place;
    // With children at 0 and 2, a point at 0.5 gives them 0.75 and 0.25. The child itself and
    // others at its place are skipped, as the division would be by zero.
    if (!IsZero(way)) influence = std::min(influence, 1 - Dot(point - child.place, way) / SqrLength(way));
  }
  return influence > kNegligible ? influence : 0;
}

BodyFrame MirroredFrame(BodyFrame frame) {
  frame.pose = frame.pose.Mirrored();
  // Copied first, since opposite limbs trade places.
  const auto ends = frame.ends;
  for (const Limb limb : kLimbs) frame.ends[Index(limb)] = Mirrored(ends[Index(Opposite(limb))]);
  return frame;
}

}  // namespace

ClipBlend::ClipBlend(const Motion& motion, const Parameters& parameters, bool mirror) {
  Gather(motion, parameters, 1, mirror);
}

void ClipBlend::Gather(const Motion& motion, const Parameters& parameters, float weight, bool mirror) {
  // A mirrored child of a mirrored motion plays plain.
  mirror = mirror != motion.mirror;
  if (motion.clip && count_ < leaves_.size()) leaves_[count_++] = {&motion.clip, weight, mirror};
  if (motion.children.empty()) return;
  const Vec2 point{parameters.Get(motion.x), motion.y.empty() ? 0 : parameters.Get(motion.y)};
  float total = 0;
  for (const Motion& child : motion.children) total += Influence(child, motion.children, point);
  for (const Motion& child : motion.children) {
    const float influence = Influence(child, motion.children, point);
    if (influence > 0) Gather(child, parameters, weight * influence / total, mirror);
  }
}

const AnimationClip* ClipBlend::heaviest() const {
  const auto all = leaves();
  return all.empty() ? nullptr : std::ranges::max_element(all, {}, &Leaf::weight)->clip->get();
}

// Rates are averaged rather than lengths, or a long idle would slow the first steps of a walk to a crawl.
float ClipBlend::length() const {
  // Half of a 10 s idle and half of a 1 s walk: 0.05 + 0.5 = 0.55, so 1.8 s rather than 5.5.
  float rate = 0;
  for (const Leaf& leaf : leaves()) rate += leaf.weight / (*leaf.clip)->length;
  return rate > 0 ? 1 / rate : 1;
}

Pose ClipBlend::RootMotion(float from, float to) const {
  StepResult sum;
  for (const Leaf& leaf : leaves()) {
    const Pose motion = (*leaf.clip)->RootMotion(from, to);
    sum.AddRootMotion(leaf.mirror ? Pose{Mirrored(motion.position), Mirrored(motion.rotation)} : motion,
                      leaf.weight);
  }
  return {sum.move, Yaw(sum.turn)};
}

bool ClipBlend::SampleBody(float at, HumanPose& pose, std::array<Vec3, kLimbCount>* placed) const {
  std::array<Vec3, kLimbCount> ends;
  float total = 0;
  for (const Leaf& leaf : leaves()) {
    const AnimationClip& clip = **leaf.clip;
    if (clip.frames.empty()) continue;
    const BodyFrame frame = leaf.mirror ? MirroredFrame(clip.BodyAt(at)) : clip.BodyAt(at);
    if (total == 0) {
      pose = frame.pose;
    } else {
      // Keeps a running average: leaves of 0.5, 0.25 and 0.25 blend in by 1/3 and then 1/4.
      pose.BlendTowards(frame.pose, leaf.weight / (total + leaf.weight));
    }
    total += leaf.weight;
    for (int i = 0; i < kLimbCount; ++i) ends[i] += frame.ends[i] * leaf.weight;
  }
  if (total == 0) return false;
  for (Vec3& end : ends) end /= total;
  // Blended joints alone would let hands and feet drift from their averaged places, so the limbs
  // are made to reach them.
  for (const Limb limb : kLimbs) Reach(pose, limb, ends[Index(limb)]);
  if (placed) *placed = ends;
  return true;
}

}  // namespace engine
