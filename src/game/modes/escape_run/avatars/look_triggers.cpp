/*
 * Two triggers change how the player looks on contact. One dresses the current avatar in a
 * costume, and may change the stored avatar first; the other replaces the shown body with an
 * assigned character in the same pose. Both look up the scene's GameMangr at the moment of contact
 * and change no looks when there is none. What was chosen goes to Prefs and is flushed at once.
 */
#include "game/modes/escape_run/avatars/look_triggers.h"

#include "engine/device/prefs.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "game/app/ads/ad_requests.h"
#include "game/app/ads/ads_manager.h"
#include "game/modes/escape_run/avatars/game_mangr.h"

namespace {

Ref<GameMangr> FindLooks() {
  const auto looks = Find<GameMangr>();
  if (!looks) LogWarning("⚠️ GameMangr not found in scene!");
  return looks;
}

// The first active body wins, in the order boy, girl, newplayer. Empty slots are skipped, and the
// result is null when none is active.
Ref<SceneObject> ShownBody(const GameMangr& looks) {
  for (const auto& body : {looks.boyPlayer, looks.girlPlayer, looks.newplayer}) {
    if (body && body->activeSelf()) return body;
  }
  return nullptr;
}

}  // namespace

void CostumeTrigger::OnTriggerEnter(Collider& other) {
  if (other.object().tag != "Player" || !canTrigger) return;
  // Closed before the lookup, so another entry within the next second is ignored even when this
  // one finds no GameMangr.
  canTrigger = false;
  CallLater("Cooldown", 1, [this] { canTrigger = true; });
  Log("🎯 Player triggered costume index {0}", costumeIndexToApply);
  const auto looks = FindLooks();
  if (!looks) return;
  // The avatar has to be settled first, because Boy and Girl take the costume index through
  // different calls.
  const std::string avatar = SwitchAvatar(*looks);
  if (avatar == "Boy" || avatar == "Girl") Dress(*looks, avatar);
  Prefs::SetInt("SelectedCostume", costumeIndexToApply);
  Prefs::Flush();
  Log("✅ {0} costume {1} applied successfully.", avatar, costumeIndexToApply);
}

// Returns the avatar in force afterwards. With "Boy" stored and "Girl" forced it stores, activates
// and returns "Girl"; with nothing forced it returns "Boy" and touches nothing.
std::string CostumeTrigger::SwitchAvatar(GameMangr& looks) const {
  const std::string current = Prefs::GetString("Avatar", "Boy");
  if (forceAvatarType.empty() || forceAvatarType == current) return current;
  Log("👥 Switching avatar from {} → {}", current, forceAvatarType);
  Prefs::SetString("Avatar", forceAvatarType);
  Prefs::Flush();
  if (forceAvatarType == "Boy") looks.ActivateBoy();
  if (forceAvatarType == "Girl") looks.ActivateGirl();
  return forceAvatarType;
}

void CostumeTrigger::Dress(GameMangr& looks, const std::string& avatar) {
  avatar == "Boy" ? looks.ChangeCostume(costumeIndexToApply) : looks.ChangeCostumegirl(costumeIndexToApply);
  if (const auto ads = Ads_Manager::instance()) {
    ads->ShowAdmobInterstitial();
    Log("📢 Costume Ad Shown (Normal)");
  }
  if (object().tag != "Player") CallLater("Hide", 0.2f, [this] { object().SetActive(false); });
}

void CharacterSwitchTrigger::OnTriggerEnter(Collider& other) {
  AskForDirectInterstitial();
  if (other.object().tag != playerTag) return;
  const auto looks = FindLooks();
  if (!looks) return;
  const auto shown = ShownBody(*looks);
  if (!shown) return LogWarning("⚠️ No active player found!");
  // Copied before the bodies are hidden, so the new character can stand exactly where the old one
  // stood.
  const Pose pose = shown->pose();
  looks->HideBodies();
  if (!characterToActivate) return LogWarning("⚠️ No character assigned to activate in trigger!");
  SwitchTo(*looks, pose);
}

void CharacterSwitchTrigger::SwitchTo(GameMangr& looks, const Pose& pose) {
  characterToActivate->SetActive(true);
  characterToActivate->SetPose(pose);
  object().SetActive(false);
  Prefs::SetString("ActiveCharacter", characterToActivate->name);
  Prefs::Flush();
  // A character that is none of these three is still shown, placed and stored, but gets no
  // Activate call.
  if (characterToActivate == looks.boyPlayer) looks.ActivateBoy();
  if (characterToActivate == looks.girlPlayer) looks.ActivateGirl();
  if (characterToActivate == looks.newplayer) looks.ActivateNewPlayer();
  Log("✅ Switched to {} instantly!", characterToActivate->name);
}
