/*
 * Caches the runner's components and stops the agent from writing position and rotation during a
 * move; OnCreate must run first, as both handlers dereference what it stores.
 */
#include "game/parkour_ai/ai_manager.h"

#include "game/parkour_ai/ai_controller.h"

namespace Kelvo_ParkourAI {

void AIManager::OnCreate() {
  navMeshAgent = Get<engine::NavMeshAgent>();
  navMeshAgent->autoTraverseLinks = false;
  animator = Animator();
  aiController = Get<AIController>();
}

void AIManager::OnStartParkourAction() {
  navMeshAgent->updatePosition = navMeshAgent->updateRotation = false;
}

void AIManager::OnEndParkourAction() { aiController->OnEndClimbAction(); }

}  // namespace Kelvo_ParkourAI
