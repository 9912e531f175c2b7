/*
 * Lends its child camera to the crowd manager while enabled, and takes it back when disabled.
 */
#include "game/modes/crowd/gadgets/x_ray.h"

#include "game/modes/crowd/customers/crowd_manager.h"
#include "game/modes/crowd/hub/game_manager.h"

void XRay::OnEnable() {
  GameManager::instance->crowdManager->SetScanerCamera(object().GetInChildren<Camera>(), scanType);
}

void XRay::OnDisable() {
  // The hub may already be gone by now, as when a scene closes.
  const Ref<GameManager> hub = GameManager::instance;
  if (hub && hub->crowdManager) hub->crowdManager->RemoveScanerCamera();
}
