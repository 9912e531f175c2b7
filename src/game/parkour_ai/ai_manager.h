/*
 * Implements the character interface through which the parkour and climbing code borrow a runner's
 * body. The animator and agent getters return the cached component, or look it up while the cache
 * is empty, so they also serve a caller that runs before OnCreate.
 */
#pragma once

#include "game/parkour_ai/parkour_ai_character.h"

namespace Kelvo_ParkourAI {

class AIController;

// Hands a runner's body from its navigation agent to its executors, and back.
class AIManager : public Component, public IParkourAICharacter {
 public:
  float Gravity() const override { return -20; }
  Ref<engine::Animator> Animator() const override { return animator ? animator : Get<engine::Animator>(); }
  void SetAnimator(Ref<engine::Animator> next) override { animator = next; }
  Ref<engine::NavMeshAgent> NavMeshAgent() const override {
    return navMeshAgent ? navMeshAgent : Get<engine::NavMeshAgent>();
  }
  void SetNavMeshAgent(Ref<engine::NavMeshAgent> agent) override { navMeshAgent = agent; }
  // Goes through the getter and not the field, so that it works before the agent is cached.
  Vec3 MoveDir() const override { return NavMeshAgent()->desiredVelocity(); }
  bool IsGrounded() const override { return false; }
  bool PreventParkourAction() const override { return false; }
  void OnStartParkourAction() override;
  void OnEndParkourAction() override;
  Routine HandleVerticalJump() { co_return; }

  void OnCreate() override;

 private:
  Ref<engine::NavMeshAgent> navMeshAgent;
  Ref<engine::Animator> animator;
  Ref<AIController> aiController;
};

}  // namespace Kelvo_ParkourAI
