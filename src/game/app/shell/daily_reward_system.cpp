/*
 * Works out today's place in the calendar from preferences, then shows the reward panel or goes
 * straight to the menu. A plain claim pays at once, a triple one through the rewarded video's
 * callback; both meet in PayAndMarkClaimed, which adds the coins, saves and refreshes the buttons.
 */
#include "game/app/shell/daily_reward_system.h"

#include "engine/animation/animator.h"
#include "engine/device/device.h"
#include "engine/device/prefs.h"
#include "game/app/ads/ad_requests.h"
#include "game/app/shell/main_menu_ui_manager.h"

namespace {

// A plain claim comes here twice, through GivePlayerCoins and again from ClaimReward, so the
// menu's start must bear being repeated.
void StartMainMenu() { MainMenuUIManager::Instance()->StartMainMenu(); }

}  // namespace

void DailyRewardSystem::OnStart() {
  // Comes first, because the buttons and the panel depend on the day and the claim it loads.
  LoadData();
  UpdateUI();
  rewardPanel->SetActive(IsRewardReadyToClaim());
  if (!IsRewardReadyToClaim()) StartMainMenu();
  getX3Button->onClick.Subscribe(*this, [this] { ClaimTripleReward(); });
  for (int i = 0; i < std::ssize(claimButtons); ++i) {
    // Drops handlers already on the button, so a click claims once.
    claimButtons[i]->onClick.Clear();
    claimButtons[i]->onClick.Subscribe(*this, [this, i] { ClaimReward(i); });
  }
}

void DailyRewardSystem::LoadData() {
  currentDay = Prefs::GetInt("DailyReward_Day");
  if (currentDay < 0 || currentDay > kDays) currentDay = 0;
  lastClaimDate = DateTime::FromIso(Prefs::GetString("DailyReward_Date")).value_or(DateTime{});
  const bool newDay = lastClaimDate.date() < Device().clock().date();
  // Moves one day on however many have passed, and wraps: 3 becomes 4, 7 becomes 1, and 0 becomes
  // 1. The new day is not saved until a claim, so starting again unclaimed gives the same day.
  if (newDay) currentDay = currentDay % kDays + 1;
  rewardClaimed = !newDay && Prefs::GetInt("DailyReward_Claimed") == 1;
}

void DailyRewardSystem::SaveData() {
  Prefs::SetInt("DailyReward_Day", currentDay);
  Prefs::SetString("DailyReward_Date", Device().clock().ToIso());
  Prefs::SetInt("DailyReward_Claimed", rewardClaimed);
  Prefs::Flush();
}

void DailyRewardSystem::UpdateUI() {
  for (int i = 0; i < std::ssize(claimButtons); ++i) {
    const bool today = i + 1 == currentDay;
    claimButtons[i]->interactable = today && !rewardClaimed;
    if (const auto animator = claimButtons[i]->Get<Animator>(); animator && today) animator->SetEnabled(true);
  }
  getX3Button->interactable = true;
}

void DailyRewardSystem::ClaimReward(int dayIndex) {
  // Index 3 is day 4 and pays 400. The test also keeps the index within the amounts, since a
  // claimable day lies between 1 and 7.
  if (dayIndex + 1 != currentDay || !IsRewardReadyToClaim()) return;
  todayReward = rewardAmounts[dayIndex];
  Log("Claimed reward: {0} coins", todayReward);
  PayAndMarkClaimed(todayReward);
  StartMainMenu();
}

void DailyRewardSystem::ClaimTripleReward() {
  AskForRewardedVideo(Bind(*this, &DailyRewardSystem::GiveTrippleReward));
  StartMainMenu();
}

void DailyRewardSystem::GiveTrippleReward() {
  todayReward = rewardAmounts.at(currentDay - 1);
  Log("Claimed TRIPLE reward: {0} coins", 3 * todayReward);
  PayAndMarkClaimed(3 * todayReward);
  // Has to follow PayAndMarkClaimed, whose UpdateUI enables this button.
  getX3Button->interactable = false;
  StartMainMenu();
}

void DailyRewardSystem::PayAndMarkClaimed(int coins) {
  GivePlayerCoins(coins);
  rewardClaimed = true;
  // Saved after the coins are added, so the flush covers both.
  SaveData();
  UpdateUI();
}

void DailyRewardSystem::GivePlayerCoins(int amount) {
  Prefs::AddToInt("PlayerCurrency", amount);
  rewardPanel->SetActive(false);
  StartMainMenu();
}
