/*
 * When the player enters, each target that exists is either flipped from its own current state or
 * set to enableOnTrigger.
 */
#include "game/modes/escape_run/progress/trigger_object_activator.h"

#include "engine/physics/collider.h"

void TriggerObjectActivator::OnTriggerEnter(Collider& other) {
  if (other.object().tag != "Player") return;
  for (const auto& target : targetObjects) {
    if (target) target->SetActive(toggleInstead ? !target->activeSelf() : enableOnTrigger);
  }
  Log("Trigger activated: performed object action.");
}
