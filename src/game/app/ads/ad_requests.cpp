/*
 * Passes each ad request on to the manager if one exists, so callers need no check of their own.
 * Nothing reports back whether an ad was shown.
 */
#include "game/app/ads/ad_requests.h"

#include "game/app/ads/ads_manager.h"

void AskForInterstitial() {
  if (const auto ads = Ads_Manager::instance()) ads->ShowInterstitial();
}

void AskForDirectInterstitial() {
  if (const auto ads = Ads_Manager::instance()) ads->ShowAdmobInterstitial();
}

void AskForRewardedVideo(std::function<void()> reward) {
  if (const auto ads = Ads_Manager::instance()) ads->ShowRewardedVideo(std::move(reward));
}

void AskForSmallBanners() {
  const auto ads = Ads_Manager::instance();
  if (!ads) return;
  ads->ShowSmallBanner();
  ads->ShowSmallBanner2();
}
