/*
 * Runs one scan as a chain of two timers. `canShoot` stays false from the press until the blink is
 * hidden, 3 seconds later with the default waits, so scans can't overlap.
 */
#include "game/modes/crowd/gadgets/scaner.h"

#include "game/modes/crowd/sound/sound_manager.h"

void Scaner::Shoot() {
  if (!std::exchange(canShoot, false)) return;
  handsAnimationController->ScanTrigger();
  CallLater("ShowBlink", showBinkWait, [this] { ShowBlink(); });
}

void Scaner::ShowBlink() {
  blink->SetActive(true);
  PlayEffect(Effect::kScannerBlink);
  CallLater("HideBlink", HideBinkWait, [this] { HideBlink(); });
}

void Scaner::HideBlink() {
  blink->SetActive(false);
  canShoot = true;
}
