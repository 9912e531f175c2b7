#pragma once

#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/core/systems/target_match_params.h"

namespace Kelvo_ParkourAI {

using TargetMatchParams = Kelvo_ThirdPerson::TargetMatchParams;

// A runner's body, as its executors see it. The agent walks it, and lends it to them for each move.
class IParkourAICharacter {
 public:
  virtual float Gravity() const = 0;  // Metres per second squared, negative.
  virtual Ref<engine::Animator> Animator() const = 0;
  virtual void SetAnimator(Ref<engine::Animator> animator) = 0;
  virtual Ref<engine::NavMeshAgent> NavMeshAgent() const = 0;
  virtual void SetNavMeshAgent(Ref<engine::NavMeshAgent> agent) = 0;
  virtual Vec3 MoveDir() const = 0;  // In metres a second.
  virtual bool IsGrounded() const = 0;
  virtual bool PreventParkourAction() const = 0;
  virtual void OnStartParkourAction() = 0;
  virtual void OnEndParkourAction() = 0;

  bool WaitToStartSystem = false;
  bool UseRootMotion = false;

 protected:
  ~IParkourAICharacter() = default;
};

}  // namespace Kelvo_ParkourAI
