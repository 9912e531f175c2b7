/*
 * Sorts what the player's collider enters. A Level component is told it was reached, while the
 * tags "DeathZone", "End" and "chaseplayer" show the fail panel, start the ending or raise the
 * chase flags.
 */
#include "game/modes/escape_run/progress/player_level_trigger.h"

#include "game/modes/escape_run/progress/level.h"

namespace {

// The victory panel appears this long after the cutscene starts, so a longer cutscene needs a
// larger value.
constexpr float kCutsceneSeconds = 10;

Routine Linger() { co_await WaitSeconds(0.01f); }

}  // namespace

void PlayerLevelTrigger::OnStart() {
  if (!player) return;
  StartChase();
  Log("🔥 Player already inside detection range — AI starts chasing immediately!");
}

void PlayerLevelTrigger::OnFrame() {
  // The flags are raised again each frame, so clearing isChasing alone does not last; playerInZone
  // has to go too, as in ResetAIState.
  if (playerInZone && playerr) StartChase();
}

void PlayerLevelTrigger::OnTriggerEnter(Collider& other) {
  const std::string& tag = other.object().tag;
  if (const auto level = other.Get<Level>()) level->Reach();
  if (tag == "DeathZone") {
    Log("Player Died");
    failedpanal->SetActive(true);
  }
  if (tag == "End") PlayEnding();
  if (tag == "chaseplayer") {
    StartChase();
    Log("⚠️ Player entered AI detection zone.");
  }
}

void PlayerLevelTrigger::PlayEnding() {
  heli->SetActive(false);
  player->SetActive(false);
  cutscene->SetActive(true);
  CallLater("end", kCutsceneSeconds, [this] { end(); });
}

void PlayerLevelTrigger::ResetAIState() {
  playerInZone = isChasing = hasCaught = false;
  Log("🔁 AI state reset — ready for next chase.");
}

void PlayerLevelTrigger::ShowFailPanel() {
  Log("❌ Player caught — showing fail panel");
  StartRoutine(ShowCaughtPanel());
}

Routine PlayerLevelTrigger::ShowCaughtPanel() {
  co_await WaitSeconds(1);
  failedchasepnl->SetActive(true);
}

void PlayerLevelTrigger::OnPLayerDied() { StartRoutine(Linger()); }
