/*
 * Builds and edits the chain of mixers that hangs from input 0 of actionMixer. At the bottom lies
 * animatorOutput, a mixer around the controller's state machine; Insert wraps the chain in a new
 * mixer, and RestoreSource takes one out by joining its input 0 to its output. The clip and mask
 * routines rely on these two operations and on SetBlend for their fades.
 */
#include "game/core/anim_graph/anim_graph.h"

#include "engine/animation/state_machine.h"

namespace Kelvo_ThirdPerson {

void AnimGraph::CreateGraph(ControllerPtr overrideController) {
  if (!animator) animator = Get<Animator>();
  SetupAnimationGraph();
  CreateDefaultMask();
  if (overrideController) animator->SetController(std::move(overrideController));
  // Read after the controller is set, so that the chain starts from the machine now in use.
  playableAnimator = animator->stateMachine();
  animatorOutput = MixerOf(playableAnimator);
  actionMixer->Connect(0, animatorOutput);
}

void AnimGraph::SetupAnimationGraph() {
  graphName = object().name + " graph";
  actionMixer = MixerOf(nullptr);
  layerMixerList.clear();
  animator->SetGraph(actionMixer);
}

void AnimGraph::CreateDefaultMask() {
  using enum BodyPart;
  upperBodyMask = handMask = {LeftArm, RightArm, LeftFingers, RightFingers, LeftHandIK, RightHandIK};
  upperBodyMask.Set(Body, true);
  upperBodyMask.Set(Head, true);
  rightFingerMask = {RightFingers};
}

void AnimGraph::OnFrame() {
  if (animator) playableAnimator->speed = animator->speed;
}

// Deactivation ends the routines that would have cleared these.
void AnimGraph::OnDisable() {
  // A component switched off on an active object keeps its flags, as its routines may still be
  // running. After deactivation a leftover flag or count would keep later mask routines waiting
  // forever.
  if (object().activeInHierarchy()) return;
  maskAdding = maskRemoving = false;
  layersBeingAdded = 0;
}

void AnimGraph::OnDestroy() {
  playableAnimator->speed = 1;
  if (animator) animator->SetGraph(nullptr);
}

void AnimGraph::SetBlend(MixerNode& mixer, float secondWeight) {
  mixer.SetWeight(0, 1 - secondWeight);
  mixer.SetWeight(1, secondWeight);
}

AnimGraph::MixerPtr AnimGraph::MixerOf(NodePtr first, NodePtr second, float secondWeight) {
  const auto mixer = std::make_shared<MixerNode>();
  mixer->Connect(0, std::move(first));
  mixer->Connect(1, std::move(second));
  SetBlend(*mixer, secondWeight);
  return mixer;
}

NodePtr AnimGraph::ClipAt(ClipPtr clip, float speed) {
  const NodePtr node = std::make_shared<ClipNode>(std::move(clip));
  node->speed = speed;
  return node;
}

AnimGraph::MixerPtr AnimGraph::Insert(NodePtr content) {
  // The old chain becomes input 0 at full weight and the content input 1 at weight 0, so the pose
  // does not change until a caller raises the blend.
  const MixerPtr mixer = MixerOf(actionMixer->Disconnect(0), std::move(content));
  actionMixer->Connect(0, mixer);
  return mixer;
}

void AnimGraph::RestoreSource(MixerNode& inserted) {
  MixerNode* output = inserted.output();
  // No output means that the mixer has already been dropped from the chain.
  if (!output) return;
  output->Connect(0, inserted.Disconnect(0));
  // The output may itself be an insertion, so its weight goes back wholly to the source it has
  // just received.
  SetBlend(*output, 0);
}

void AnimGraph::TransitionBack() {
  const auto newest = std::dynamic_pointer_cast<MixerNode>(actionSlot());
  // Stops at animatorOutput, so repeated calls cannot remove the controller's own mixer.
  if (newest && newest != animatorOutput) RestoreSource(*newest);
}

void AnimGraph::TransitionBackFully() { actionMixer->Connect(0, playableAnimator); }

Routine AnimGraph::FadeBlend(MixerPtr mixer, float from, float to, float seconds) {
  for (float t = 0; t < seconds; t += Time::delta()) {
    // A fade from 0 to 1 over 0.2 seconds gives 0.25 at t = 0.05. The call after the loop lands
    // exactly on the target, also when seconds is 0.
    SetBlend(*mixer, Lerp(from, to, t / seconds));
    co_await NextFrame();
  }
  SetBlend(*mixer, to);
}

Routine AnimGraph::CrosseFadeOverrideController(ControllerPtr overrideController, float seconds) {
  if (!overrideController) co_return;
  const auto machine = std::make_shared<StateMachineNode>(overrideController);
  const MixerPtr output = MixerOf(machine), crossFade = Insert(output);
  if (seconds > 0) {
    // The values must be saved while the animator still runs the old machine, and restored once it
    // has the new one.
    SaveAnimatorParameters();
    co_await NextFrame();
    animator->SetStateMachine(machine);
    RestoreAnimatorParameters();
  }
  co_await FadeBlend(crossFade, 0, 1, seconds);
  // Replaces the whole chain, including anything inserted during the fade. From here on OnFrame
  // passes the animator's speed to the new machine.
  actionMixer->Connect(0, animatorOutput = output);
  animator->SetStateMachine(playableAnimator = machine);
}

void AnimGraph::SaveAnimatorParameters() {
  for (const Parameter& parameter : animator->parameters()) {
    if (!parameter.drivenByCurve) savedParameters[parameter.name] = parameter.value;
  }
}

void AnimGraph::RestoreAnimatorParameters() {
  for (const Parameter& parameter : animator->parameters()) {
    const auto saved = savedParameters.find(parameter.name);
    // Names that the current controller lacks are never written, though their saved values stay in
    // the map.
    if (saved != savedParameters.end()) animator->SetFloat(parameter.name, saved->second);
  }
}

}  // namespace Kelvo_ThirdPerson
