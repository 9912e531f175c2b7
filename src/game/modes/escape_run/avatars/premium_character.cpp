/*
 * Counts the videos watched for one character in Prefs and unlocks it when the count reaches
 * videosRequired. WatchVideo hands GiveReward to the ad request as its callback, and GiveReward
 * raises the count. A play timer runs beside this and fills the whole count when it ends.
 */
#include "game/modes/escape_run/avatars/premium_character.h"

#include "engine/device/prefs.h"
#include "engine/scene/event.h"
#include "game/app/ads/ad_requests.h"
#include "game/app/services/nuvek_firebase_handler.h"

namespace {

// Hours appear only from 3600 seconds up: 3725.9 gives "01:02:05" and 65 gives "01:05". Fractions
// are dropped and negative time reads as zero.
std::string Countdown(float remaining) {
  const int whole = static_cast<int>(std::max(remaining, 0.0f));
  const std::string hours = whole >= 3600 ? Format("{:02}:", whole / 3600) : "";
  return Format("Unlocking in  {}{:02}:{:02}", hours, whole % 3600 / 60, whole % 60);
}

}  // namespace

void PremiumCharacter::OnStart() {
  videosWatched = Prefs::GetInt(GetKey());
  IsUnlocked();
  Log("{} progress: {}/{}", characterName, videosWatched, videosRequired);
}

void PremiumCharacter::OnFrame() {
  if (isUnlocked) return infoPanel->SetActive(false);
  playTimer += Time::delta();
  const float remaining = unlockTimeMinutes * 60 - playTimer;
  if (timeText) timeText->text = Countdown(remaining);
  if (remaining > 0) return;
  // Neither playTimer nor isUnlocked is saved, so the full count is what keeps the character
  // unlocked at the next load.
  Prefs::SetInt(GetKey(), videosRequired);
  isUnlocked = true;
  videosWatched = videosRequired;
}

bool PremiumCharacter::IsUnlocked() {
  const bool unlocked = videosWatched >= videosRequired;
  infoPanel->SetActive(!unlocked);
  return unlocked;
}

void PremiumCharacter::WatchVideo() {
  if (IsUnlocked()) return;
  if (Prefs::GetInt("Hack") == 1) return GiveReward();
  AskForRewardedVideo(Bind(*this, &PremiumCharacter::GiveReward));
}

void PremiumCharacter::GiveReward() {
  // Reads and closes the gate in one step, so a repeated reward leaves before it can raise the
  // count.
  if (std::exchange(success, true)) return;
  CallLater("SuccessFalse", 1, [this] { SuccessFalse(); });
  Prefs::SetInt(GetKey(), ++videosWatched);
  if (!Nuvek_FirebaseHandler::Instance()) return;
  // With 10 required, the third video reports "rv3of10" and the tenth "unlocked".
  const std::string progress = IsUnlocked() ? "unlocked" : Format("rv{}of{}", videosWatched, videosRequired);
  SendDesignEvent(Format("premium_avatar_{}_{}", characterIndex, progress));
}

Routine PremiumCharacter::FillOverTime(float duration) {
  spriteRenderer->object().SetActive(true);
  for (float elapsed = 0; elapsed < duration;) {
    co_await NextFrame();
    elapsed += Time::delta();
    spriteRenderer->ownMaterial()->SetFloat("_Fill", Clamp01(elapsed / duration));
  }
  IsUnlocked();
  spriteRenderer->object().SetActive(false);
}
