#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/world.h"

// The switches and counters behind every ad decision, as they stand until the remote values arrive. That may
// happen at any moment of a launch, so read them when they are needed.
struct Nuvek_AdIDs {
  bool IfUseSmallBanner = true;
  bool IfUseMRec = true;
  bool IfUseInetstitial = true;
  bool ifUseAppOpen = true;
  bool UseCrossPermotion = true;
  bool IfUseInterbeforegameplay = true;
  bool IfUseInterinsidegameplay = true;
  bool IfUseMRecbeforegameplay = true;
  bool IfUseMRecinsidegameplay = true;
  bool IfMRecUseNewRequest = true;
  bool CanUseCPonfailedtoloadInter = true;
  bool CanUseCPonfailedtoloadMRec = true;
  bool CanUseCPonfailedtoloadBanner = true;
  bool ifUseStaticInterstitial = true;
  bool UseCPIcon = true;
  bool IfUseApplovinMax = true;
  bool IfUseAdmobAds = true;
  int64_t IntersitialCount = 4;

  // Whether each of the menu's seven interstitial sites asks the mediation network first.
  bool isFirstIntersitialMax = true;
  bool isSecondIntersitialMax = true;
  bool isThirdIntersitialMax = true;
  bool isFourthIntersitialMax = true;
  bool isFifthIntersitialMax = true;
  bool isSixthIntersitialMax = true;
  bool isSeventhIntersitialMax = true;

  bool showAppOpenBeforeInter = false;  // Going to the background also runs the resume rule.
  bool UseadmobAppOpen = true;
  bool UseMaxAppOpen = false;
  bool UseAppOpenOnSplash = true;
  bool UseAdmobBanner = true;
  bool UseAdmobInter = true;
  bool needAdsOnAllScreen = false;
  bool needMaxAdsOnAllScreen = true;
  int64_t AppOpenAfterRewardedOccurance = 1;  // Every so many closed ads; 0 is never.
  bool IfNeedAppOpen = true;
  std::string revenue_multiplier = "1";
  bool IfneedBanner = true;
  bool enableAllAds = true;
  int64_t idle_ad_time = 60;  // Seconds.
  bool Ifsend_admob_duplicate_revenue = false;
  bool Ifsend_max_duplicate_revenue = false;
  int64_t App_open_percent = 100;  // Of launches, that get the whole burst and not just one ad.
  int64_t App_open_percent_For_Inter = 100;
  int64_t App_open_count = 3;
  int64_t App_open_count_For_InterCross = 1;
  int64_t restartCount = 1;
};

inline Nuvek_AdIDs& AdIDs() { return engine::Shared<Nuvek_AdIDs>(); }
