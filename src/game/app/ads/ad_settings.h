/*
 * Holds the ids, positions and sizes that Ads_Manager inherits as its own fields, for the
 * mediation network and for the direct one.
 */
#pragma once

#include <string>

#include "providers/ad_types.h"

enum class AdLoadingStatus { NotLoaded, Loading, Loaded, NoInventory };
// Order matters: Ads_Manager casts these values straight to providers::BannerShape.
enum class BannerSize { Small, Smart, LeaderBoard, Adaptive };
// Travels as a plain int through SetBannerPos() and SetBanner2Pos(), so its order matters too.
enum class BannerPos { Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight };

// The direct network's ids.
struct AdmobId {
  std::string ADMOB_APP_ID;
  std::string ADMOB_BANNER_AD_ID, ADMOB_BANNER2_AD_ID;
  std::string ADMOB_INTERTITIAL_AD_ID;
  std::string ADMOB_AppOpen_AD_ID, ADMOB_AppOpen_AD_ID2, ADMOB_AppOpen_AD_ID3;
};

// What a scene sets on the ad manager.
struct AdSettings {
  std::string sdkKey;  // The mediation network's. Never log it.
  std::string LovinBanner, LovinBanner2, LovinMRec, LovinInterstitial, LovinRewarded, LovinAppOpen;
  providers::AdPosition _BannerPosition = providers::AdPosition::TopRight;
  providers::AdPosition _BannerPosition2 = providers::AdPosition::TopLeft;
  providers::AdPosition _MRecPosition = providers::AdPosition::BottomLeft;

  AdmobId ADMOB_ID;
  BannerPos _AdmobBannerPos = BannerPos::TopRight;
  BannerSize _AdmobBannerSize = BannerSize::Small;
  BannerPos _AdmobBanner2Pos = BannerPos::TopLeft;
  BannerSize _AdmobBanner2Size = BannerSize::Small;
  bool isAdmobAppOpen = true;
};
