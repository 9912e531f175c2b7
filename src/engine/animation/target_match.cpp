/*
 * Steers root motion so that a predicted body part meets its goal when the entered state reaches
 * the end of a window. Each call predicts the landing afresh and corrects part of the remaining
 * miss. The match ends with the window or as soon as any state is entered.
 */
#include "engine/animation/target_match.h"

#include "engine/animation/state_machine.h"

namespace engine {

// The start is held just below the end so that the window is never empty, which would make the
// share a division by zero. A machine already past the end leaves nothing to run.
TargetMatch::TargetMatch(const StateMachineNode& machine, Pose goal, AvatarTarget target,
                         MatchWeights weights, float start, float end)
    : goal_(goal),
      target_(target),
      weights_{glm::clamp(weights.position, kZero, kOne), Clamp01(weights.rotation)},
      done_(std::max(std::min(start, end - 1e-4f), machine.entering().normalizedTime)),
      end_(end),
      entry_(machine.entries()) {}

bool TargetMatch::IsRunning(const StateMachineNode& machine) const {
  return done_ < end_ && entry_ == machine.entries();
}

void TargetMatch::Correct(const StateMachineNode& machine, const SceneObject& body, Pose& delta) {
  if (!IsRunning(machine)) return;
  const float now = std::min(machine.entering().normalizedTime, end_);
  if (now <= done_) return;
  // A share of what is left, not of the whole: from 0.2 to 0.3 in a window ending at 0.6 is a
  // quarter, and the last step takes everything.
  const float share = (now - done_) / (end_ - done_);
  done_ = now;

  const Pose predicted = machine.Predict(target_, end_);
  if (weights_.rotation > 0) {
    const Quat facing = body.rotation() * delta.rotation * predicted.rotation;
    const float miss = DeltaAngle(0, EulerAngles(goal_.rotation * Inverse(facing)).y);
    // Adding back what was already turned gives the full miss, so the weight applies once to the
    // total. With 40 degrees at weight 0.5, a share of 0.5 turns 10; then 30 are missing, and the
    // last share turns (30 + 10) * 0.5 - 10 = 10.
    const float turn = ((miss + turned_) * weights_.rotation - turned_) * share;
    turned_ += turn;
    delta.rotation = delta.rotation * Yaw(turn);
  }

  // Built after the turn, because turning the root also moves the predicted part.
  const Pose root{body.position() + delta.position, body.rotation() * delta.rotation};
  const Vec3 miss = root.InverseTransformPoint(goal_.position) - predicted.position * body.scale();
  const Vec3 move = ((miss + moved_) * weights_.position - moved_) * share;
  moved_ += move;
  delta.position += root.rotation * move;
}

}  // namespace engine
