/*
 * Starts the ad service and decides, when an ad is asked for, which network serves it.
 * Interstitials try one network and fall back to the other, and a request that finds nothing ready
 * starts loads for later. A return to the game may show an app-open ad, held back by the launch
 * flag, by a just-clicked ad and by a minimum gap. Rewards wait in NotifyReward until the video
 * has been dealt with.
 */
#include "game/app/ads/ads_manager.h"

#include "engine/device/device.h"
#include "engine/device/prefs.h"
#include "engine/device/screen.h"
#include "engine/scene/random.h"
#include "engine/scene/scenes.h"
#include "game/app/services/nuvek_ad_ids.h"
#include "game/app/services/nuvek_firebase_handler.h"
#include "game/app/services/time_stopper.h"
#include "providers/providers.h"

using providers::AdFormat;
using providers::Installed;

namespace {

constexpr int kSmallMemoryMegabytes = 1024;
constexpr float kResumeGapSeconds = 5;

}  // namespace

void Ads_Manager::OnCreate() {
  // These two lines come before the instance check, so they run again whenever a scene brings
  // another copy of the manager.
  Time::SetScale(1);
  Screen().keepAwake = true;
  if (!BecomeLastingInstance(*this)) return;
  if (Device().memoryMegabytes <= kSmallMemoryMegabytes) Screen().qualityLevel = 0;
  banners_[0].fallbackShape = static_cast<providers::BannerShape>(_AdmobBannerSize);
  banners_[1].fallbackShape = static_cast<providers::BannerShape>(_AdmobBanner2Size);
  SetBannerPos(static_cast<int>(_AdmobBannerPos));
  SetBanner2Pos(static_cast<int>(_AdmobBanner2Pos));
}

void Ads_Manager::OnStart() {
  // A copy that did not become the instance must not draw a percentage or initialise the networks
  // a second time.
  if (instance().get() != this) return;
  randomPercentage = Random().Range(1, 100);
  CallByName("SendPercentageEvent", 4, &Ads_Manager::SendPercentageEvent);
  OppenApp_Not_Shown = interReward = false;
  InitializeMaxlovin();
}

void Ads_Manager::OnApplicationPause(bool paused) {
  // Returning to the game always passes this line. Leaving it passes only when
  // showAppOpenBeforeInter is set.
  if (paused && !AdIDs().showAppOpenBeforeInter) return;
  ResumePlay();
  // The order counts: while firstOpen holds, the skip flag stays as it is. After that, the
  // exchange spends it on this one call, and the gap is tested last.
  if (firstOpen || std::exchange(OppenApp_Not_Shown, false) || !isDealayCompleteForAppOpenAds()) return;
  setTime1ForAds();
  if (AdIDs().UseadmobAppOpen) {
    ShowAdmobAppOpenAd();
  } else if (AdIDs().UseMaxAppOpen) {
    ShowAppOpen();
  }
}

bool Ads_Manager::Online() { return Device().reachable(); }

// Sound needs nothing here: the engine holds it only for as long as the world is suspended.
void Ads_Manager::ResumePlay() { ResumeGameTime(); }

void Ads_Manager::CallByName(const char* name, float seconds, void (Ads_Manager::*operation)()) {
  CallLater(name, seconds, Bind(*this, operation));
}

void Ads_Manager::SendPercentageEvent() {
  SendDesignEvent(Format("first_app_open_called_times_{}_kz", AdIDs().App_open_count));
}

void Ads_Manager::ShowInterstitial() {
  if (!AdIDs().IfUseInetstitial || !Online()) return;
  if (Installed().mediation->IsReady(LovinInterstitial))
    return Installed().mediation->Show(AdFormat::Interstitial, LovinInterstitial);
  // Reached when mediation has nothing ready. The direct network shows or loads, and mediation
  // loads as well so that it can serve a later request.
  IsInterstitialAdReady() ? ShowAdmobInterstitial() : LoadAdmobInterstitial();
  LoadInterstitial();
}

void Ads_Manager::ShowAdmobInterstitial() {
  if (Prefs::GetInt("Hack") == 1 || !AdIDs().IfUseInetstitial || !isAdmobInitialized) return;
  // This cannot go round in circles: ShowInterstitial() comes back here only if the direct ad is
  // ready.
  if (!IsInterstitialAdReady()) return ShowInterstitial();
  SendDesignEvent("interstitial_shown_admob_kz");
  interstitialAd->Show();
}

bool Ads_Manager::IsRewardedAdReady() const { return Installed().mediation->IsReady(LovinRewarded); }

void Ads_Manager::ShowRewardedVideo(RewardUserDelegate callback) {
  if (!Online()) return;
  if (!IsRewardedAdReady()) return LoadRewardedVideo();
  // Stored only once a video is sure to be asked for, so a request made offline or without a video
  // leaves the earlier callback alone.
  NotifyReward = std::move(callback);
  Installed().mediation->Show(AdFormat::Rewarded, LovinRewarded);
}

// The empty callback keeps this video from paying the last caller's reward again.
bool Ads_Manager::ShowRewardedVideo() {
  // Read before the call, because showing the video may change whether one is ready.
  const bool shows = Online() && IsRewardedAdReady();
  ShowRewardedVideo(nullptr);
  return shows;
}

void Ads_Manager::ShowAppOpenWithCount() {
  ShowAppOpenBurst(AdIDs().App_open_percent, AdIDs().App_open_count);
}

void Ads_Manager::ShowAppOpenWithCountForInter() {
  ShowAppOpenBurst(AdIDs().App_open_percent_For_Inter, AdIDs().App_open_count_For_InterCross);
}

void Ads_Manager::ShowAppOpenBurst(int64_t percent, int64_t count) {
  // With percent 30 and count 3, a draw of 30 keeps all three ads, at 0, 0.25 and 0.5 seconds,
  // while a draw of 31 leaves one.
  if (percent < randomPercentage) count = 1;
  if (count >= 1) ShowAdmobAppOpenAd();
  if (count >= 2) CallByName("ShowAdmobAppOpenAd2", 0.25f, &Ads_Manager::ShowAdmobAppOpenAd2);
  if (count >= 3) CallByName("ShowAdmobAppOpenAd3", 0.5f, &Ads_Manager::ShowAdmobAppOpenAd3);
}

bool Ads_Manager::isDealayCompleteForAppOpenAds() const {
  // Uses unscaled time, so a paused or slowed game does not stretch the gap.
  return Time::unscaledNow() - TimeForAppOpenAds > kResumeGapSeconds;
}

void Ads_Manager::setTime1ForAds() { TimeForAppOpenAds = Time::unscaledNow(); }
void Ads_Manager::setTime1ForInterAds() { TimeForInterAds = Time::unscaledNow(); }
