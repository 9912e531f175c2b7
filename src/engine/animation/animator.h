#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/listeners.h"
#include "engine/animation/parameters.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/state_info.h"
#include "engine/scene/component.h"

namespace engine {

struct AnimationClip;
struct AnimatorController;
class AnimationNode;
class StateMachineNode;

// How much of a target match applies, clamped to 0..1. The position's axes are the character's own.
struct MatchWeights {
  Vec3 position = kOne;
  float rotation = 0;
};

// Plays a controller on the skeleton and the named objects below its own. Disabled, it leaves them alone
// and keeps its place; when its object is deactivated it goes back to the first state. An unknown state,
// parameter or clip is a fault and changes nothing.
class Animator final : public Component {
 public:
  explicit Animator(std::shared_ptr<const AnimatorController> controller = nullptr,
                    std::shared_ptr<const Avatar> avatar = nullptr);
  Animator(const Animator& source);
  ~Animator() override;

  const std::shared_ptr<const AnimatorController>& controller() const;
  void SetController(std::shared_ptr<const AnimatorController> controller);  // Starts it afresh.
  const std::shared_ptr<const Avatar>& avatar() const { return avatar_; }
  void SetAvatar(std::shared_ptr<const Avatar> avatar);  // The state and parameters carry on.
  Ref<SceneObject> bone(Bone bone) const;                // Empty without a skeleton.

  const std::vector<Parameter>& parameters() const;
  float GetFloat(ParameterId id) const;
  int GetInt(ParameterId id) const { return RoundToInt(GetFloat(id)); }
  bool GetBool(ParameterId id) const { return GetFloat(id) != 0; }
  void SetFloat(ParameterId id, float value);
  // Closes about two thirds of the gap in `dampTime` seconds.
  void SetFloat(ParameterId id, float value, float dampTime, float deltaTime);
  void SetInt(ParameterId id, int value) { SetFloat(id, static_cast<float>(value)); }
  void SetBool(ParameterId id, bool value) { SetFloat(id, value); }
  void SetTrigger(ParameterId id) { SetFloat(id, 1); }

  // Each starts the state at the fraction `at`, even if it is playing already.
  void Play(std::string_view state, float at = 0) { CrossFadeSeconds(state, 0, at); }
  void CrossFade(std::string_view state, float fractionOfState, float at = 0);
  void CrossFadeSeconds(std::string_view state, float seconds, float at = 0);
  bool inTransition() const;
  StateInfo currentState() const;  // During a transition, the one being left.
  StateInfo nextState() const;     // The one being entered; with no transition, the current one.
  bool IsInState(std::string_view name) const { return currentState().name == name; }

  // What every frame does: states, events, root motion, pose, IK. `seconds` may be zero or negative.
  void Step(float seconds);
  // Poses the bones from a clip of the controller, outside the state machine. The root stays.
  void SampleClip(std::string_view clip, float seconds);

  // The root motion of the last step. The position is in the world; the rotation applies on the right.
  Vec3 deltaPosition() const { return delta_.position; }
  Quat deltaRotation() const { return delta_.rotation; }

  // Bends the root motion between two fractions of the current state so that `target` is at the given
  // place at the second. Entering another state ends the match.
  void MatchTarget(Vec3 position, Quat rotation, AvatarTarget target, const MatchWeights& weights,
                   float startTime, float endTime);
  bool isMatchingTarget() const;
  // Where `target` will be in the world at a fraction of the state being entered, root motion included.
  Pose PredictTarget(AvatarTarget target, float at) const;

  // In the world. Places stay until set again; weights are clamped to 0..1 and last for one IK pass.
  void SetIkPosition(Limb limb, Vec3 position);
  void SetIkRotation(Limb limb, Quat rotation);  // A foot given the character's rotation lies flat.
  void SetIkPositionWeight(Limb limb, float weight);
  void SetIkRotationWeight(Limb limb, float weight);
  void SetLookAtPosition(Vec3 position);
  void SetLookAtWeight(float weight);

  // The node that the calls above act on.
  const std::shared_ptr<StateMachineNode>& stateMachine() const { return machine_; }
  void SetStateMachine(std::shared_ptr<StateMachineNode> machine);
  // Evaluates this graph, in game time whatever `speed` is, in place of the bare state machine.
  void SetGraph(std::shared_ptr<AnimationNode> root);

  float speed = 1;
  bool applyRootMotion = false;  // Moves its own object when no handler does.

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Work;

  AnimationNode& root() const;
  void AdvanceTime(float seconds);
  void MoveRoot();
  void PoseBody();

  std::shared_ptr<StateMachineNode> machine_;
  std::shared_ptr<AnimationNode> graph_;
  std::shared_ptr<const Avatar> avatar_;
  std::unique_ptr<Work> work_;
  Pose delta_;
};

}  // namespace engine
