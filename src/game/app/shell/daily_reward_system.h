#pragma once

#include <array>
#include <vector>

#include "engine/device/date_time.h"
#include "engine/ui/controls.h"
#include "game/component.h"

// A seven-day calendar of coins, offered once a day before the menu starts. It must start after the menu.
class DailyRewardSystem : public Component {
 public:
  static constexpr int kDays = 7;

  void OnStart() override;

  void LoadData();
  void SaveData();
  void UpdateUI();
  bool IsRewardReadyToClaim() const { return !rewardClaimed && currentDay > 0; }
  void ClaimReward(int dayIndex);  // From 0.
  void ClaimTripleReward();
  void GiveTrippleReward();
  void GivePlayerCoins(int amount);

  Ref<SceneObject> rewardPanel;
  std::vector<Ref<Button>> claimButtons;  // In day order. Today's has its animator enabled.
  std::vector<Ref<SceneObject>> lockIcons, claimedIcons;
  Ref<Button> getX3Button;
  std::array<int, kDays> rewardAmounts{100, 200, 300, 400, 500, 600, 1000};

  int currentDay = 0;  // From 1.
  DateTime lastClaimDate;
  int todayReward = 0;
  bool rewardClaimed = false;

 private:
  void PayAndMarkClaimed(int coins);
};
