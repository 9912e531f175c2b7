/*
 * Runs the ads that come through the mediation network: two small banners, a medium rectangle,
 * interstitials, rewarded videos and app-open ads. Once the network is ready, handlers are
 * registered format by format, and from then on events drive the flow. Closing a full-screen ad
 * loads the next one, and failed interstitial or rewarded loads are retried after a growing delay.
 * A failed small banner gives its place to the direct network's fallback through the shared
 * banners_ entry and takes it back when it loads.
 */
#include "game/app/ads/ads_manager.h"
#include "game/app/services/nuvek_ad_ids.h"
#include "game/app/services/nuvek_firebase_handler.h"
#include "game/app/services/on_main_thread.h"
#include "providers/providers.h"

using providers::AdEvent;
using providers::AdFormat;

namespace {

constexpr float kRecreateGapSeconds = 60;

providers::MediationNetwork& Mediation() { return *providers::Installed().mediation; }

// 2, 4, 8 ... 64 seconds.
float BackOff(int failures) { return static_cast<float>(1 << std::min(failures, 6)); }

}  // namespace

void Ads_Manager::InitializeMaxlovin() {
  Mediation().SetUserConsent(true);
  Mediation().SetKey(sdkKey);
  Mediation().Initialize(OnMainThread(*this, [this] { OnMediationReady(); }));
  LoadAllAds();
}

// Keep each format's handlers ahead of its load, or an early result would find no listener.
// InitializeSmallBanner starts its own loads, while InitializeRewardedAds registers handlers and
// loads nothing.
void Ads_Manager::OnMediationReady() {
  InitializeSmallBanner();
  if (AdIDs().UseMaxAppOpen) InitializeAppOppen();
  InitializeMediumBanner();
  InitializeInterstitialAds();
  if (AdIDs().UseMaxAppOpen) LoadAppOpen();
  LoadMediumBanner();
  LoadInterstitial();
  InitializeRewardedAds();
}

void Ads_Manager::Listen(AdFormat format, AdEvent event, void (Ads_Manager::*handler)(const MediatedAd&)) {
  Mediation().Listen(format, event, OnMainThread(*this, Bind(*this, handler)));
}

void Ads_Manager::InitializeSmallBanner() {
  Listen(AdFormat::Banner, AdEvent::Loaded, &Ads_Manager::OnBannerAdLoadedEvent);
  Listen(AdFormat::Banner, AdEvent::LoadFailed, &Ads_Manager::OnBannerAdFailedEvent);
  Listen(AdFormat::Banner, AdEvent::Clicked, &Ads_Manager::OnBannerAdClickedEvent);
  Listen(AdFormat::Banner, AdEvent::Paid, &Ads_Manager::OnAdRevenuePaidEventBanner);
  LoadSmallBanner();
  LoadSmallBanner2();
}

// Gives -1 for a unit that is neither small banner, so callers must check before indexing
// banners_. If both ids were equal, events would go to index 0.
int Ads_Manager::BannerIndexOf(const MediatedAd& ad) const {
  return ad.unitId == LovinBanner ? 0 : ad.unitId == LovinBanner2 ? 1 : -1;
}

void Ads_Manager::CreateBanner(int index) {
  if (!AdIDs().IfUseSmallBanner) return;
  Mediation().CreateView(AdFormat::Banner, BannerUnit(index),
                         index == 0 ? _BannerPosition : _BannerPosition2);
  Mediation().SetViewBackground(BannerUnit(index), kBlack);
}

// Calling this before an ad has loaded does nothing; OnBannerAdLoadedEvent calls it again once
// maxReady is set.
void Ads_Manager::ShowBanner(int index) {
  if (!banners_[index].maxReady || !AdIDs().IfUseSmallBanner || !Online()) return;
  Mediation().ShowView(BannerUnit(index));
  banners_[index].maxEverShown = true;
}

void Ads_Manager::HideBanner(int index) { Mediation().HideView(BannerUnit(index)); }

void Ads_Manager::RecreateBanner(int index) {
  HideBanner(index);
  Mediation().DestroyView(BannerUnit(index));
  CreateBanner(index);
}

// Checks the setting before RecreateBanner, which would otherwise destroy the view and get no new
// one, because CreateBanner returns early when small banners are off.
void Ads_Manager::ForceRetryBanner(int index) {
  if (AdIDs().IfUseSmallBanner) RecreateBanner(index);
}

void Ads_Manager::OnBannerAdLoadedEvent(const MediatedAd& ad) {
  const int index = BannerIndexOf(ad);
  if (index < 0) return;
  Banner& banner = banners_[index];
  banner.retryAttempt = 0;
  // Both flags change before the calls below. ShowBanner returns unless maxReady is true, and
  // clearing fallbackWanted keeps a fallback that is still loading from appearing later.
  banner.maxReady = true;
  banner.fallbackWanted = false;
  HideFallback(index);
  ShowBanner(index);
  SendDesignEvent(index == 0 ? "banner_shown_right_kz" : "banner_shown_left_kz");
}

void Ads_Manager::OnBannerAdFailedEvent(const MediatedAd& ad) {
  const int index = BannerIndexOf(ad);
  if (index < 0) return;
  Log("MaxBanner{} failed: {}", index + 1, ad.errorCode);
  Banner& banner = banners_[index];
  // Must be false before ShowFallback, which returns at once while the mediated banner counts as
  // ready.
  banner.maxReady = false;
  ++banner.retryAttempt;
  // Stored as well as used here: if a fallback has to be requested first, its Loaded handler reads
  // the flag later to decide whether to show it.
  banner.fallbackWanted = AdIDs().UseAdmobBanner;
  if (banner.fallbackWanted) banner.fallbackReady() ? ShowFallback(index) : RequestFallback(index);
  RecreateBannerIfDue(index);
}

// Rebuilds the view after MaxFailsBeforeFallback failures without a load in between, and at most
// once in 60 seconds. After a rebuild at second 100, failures up to second 160 are only counted.
// The count is kept while the time limit holds, so the next failure after that can rebuild at
// once.
void Ads_Manager::RecreateBannerIfDue(int index) {
  Banner& banner = banners_[index];
  if (banner.retryAttempt < MaxFailsBeforeFallback ||
      Time::now() - banner.lastRecreateTime <= kRecreateGapSeconds)
    return;
  Log("Recreating MAX Banner{} (rate-limited)", index + 1);
  banner.retryAttempt = 0;
  banner.lastRecreateTime = Time::now();
  ForceRetryBanner(index);
}

void Ads_Manager::InitializeMediumBanner() {
  Listen(AdFormat::MediumRectangle, AdEvent::Loaded, &Ads_Manager::OnMRecAdLoadedEvent);
  Listen(AdFormat::MediumRectangle, AdEvent::LoadFailed, &Ads_Manager::OnMRecAdFailedEvent);
  Listen(AdFormat::MediumRectangle, AdEvent::Clicked, &Ads_Manager::OnMRecAdClickedEvent);
  Listen(AdFormat::MediumRectangle, AdEvent::Paid, &Ads_Manager::OnAdRevenuePaidEventBannerMRec);
}

void Ads_Manager::LoadMediumBanner() {
  Mediation().CreateView(AdFormat::MediumRectangle, LovinMRec, providers::AdPosition::BottomLeft);
}

// isMRecShowing tells whether the last load succeeded, not whether the rectangle is visible: the
// load events set and clear it, and hiding leaves it alone.
void Ads_Manager::ShowMediumBanner() {
  if (isMRecShowing && AdIDs().IfUseMRec && Online()) Mediation().ShowView(LovinMRec);
}

void Ads_Manager::HideMediumBanner() { Mediation().HideView(LovinMRec); }

// An out-of-range position skips the move, but the rectangle is still hidden and shown again. One
// that was hidden before the call becomes visible if the conditions in ShowMediumBanner hold.
void Ads_Manager::ResetMediumBannerPos(int position) {
  HideMediumBanner();
  if (position >= 0 && position <= static_cast<int>(providers::AdPosition::BottomRight))
    Mediation().MoveView(LovinMRec, static_cast<providers::AdPosition>(position));
  ShowMediumBanner();
}

void Ads_Manager::OnMRecAdLoadedEvent(const MediatedAd&) {
  isMRecShowing = true;
  SendDesignEvent("medium_banner_shown_kz");
}

void Ads_Manager::OnMRecAdFailedEvent(const MediatedAd& ad) {
  Log("MRec ad failed to load with error code: {}", ad.errorCode);
  isMRecShowing = false;
}

void Ads_Manager::InitializeInterstitialAds() {
  Listen(AdFormat::Interstitial, AdEvent::Loaded, &Ads_Manager::OnInterstitialLoadedEvent);
  Listen(AdFormat::Interstitial, AdEvent::LoadFailed, &Ads_Manager::OnInterstitialFailedEvent);
  Listen(AdFormat::Interstitial, AdEvent::DisplayFailed, &Ads_Manager::InterstitialFailedToDisplayEvent);
  Listen(AdFormat::Interstitial, AdEvent::Closed, &Ads_Manager::OnInterstitialDismissedEvent);
  Listen(AdFormat::Interstitial, AdEvent::Paid, &Ads_Manager::OnAdRevenuePaidEvent);
  Listen(AdFormat::Interstitial, AdEvent::Clicked, &Ads_Manager::OnInterstitialAdClickedEvent);
}

void Ads_Manager::LoadInterstitial() {
  if (Online()) Mediation().Load(AdFormat::Interstitial, LovinInterstitial);
}

void Ads_Manager::OnInterstitialFailedEvent(const MediatedAd& ad) {
  Log("Interstitial failed to load with error code: {}", ad.errorCode);
  // The count is raised before the delay is worked out: the first failure waits 1 << 1 = 2
  // seconds, the third 8, and from the sixth on 64.
  CallByName("LoadInterstitial", BackOff(++interstitialRetryAttempt), &Ads_Manager::LoadInterstitial);
}

// Loads a replacement at once, without the delay used after a failed load.
void Ads_Manager::InterstitialFailedToDisplayEvent(const MediatedAd& ad) {
  Log("Interstitial failed to display with error code: {}", ad.errorCode);
  LoadInterstitial();
}

void Ads_Manager::OnInterstitialDismissedEvent(const MediatedAd&) {
  SendDesignEvent("interstitial_shown_max_kz");
  // An interstitial can carry a reward too. The flag is cleared before paying, so one closing pays
  // once, and a reward that sets the flag again keeps its new value.
  if (std::exchange(interReward, false)) PayReward();
  ResumePlay();
  LoadInterstitial();
  OppenApp_Not_Shown = true;
  ShowAppOpenWithCountForInter();
  ++currentOccurrance;
}

void Ads_Manager::InitializeRewardedAds() {
  Listen(AdFormat::Rewarded, AdEvent::Loaded, &Ads_Manager::OnRewardedAdLoadedEvent);
  Listen(AdFormat::Rewarded, AdEvent::LoadFailed, &Ads_Manager::OnRewardedAdFailedEvent);
  Listen(AdFormat::Rewarded, AdEvent::DisplayFailed, &Ads_Manager::OnRewardedAdFailedToDisplayEvent);
  Listen(AdFormat::Rewarded, AdEvent::Clicked, &Ads_Manager::OnRewardedAdClickedEvent);
  Listen(AdFormat::Rewarded, AdEvent::Closed, &Ads_Manager::OnRewardedAdDismissedEvent);
  Listen(AdFormat::Rewarded, AdEvent::Rewarded, &Ads_Manager::OnRewardedAdReceivedRewardEvent);
  Listen(AdFormat::Rewarded, AdEvent::Paid, &Ads_Manager::OnAdRevenuePaidEventRewarded);
}

void Ads_Manager::LoadRewardedVideo() {
  if (Online()) Mediation().Load(AdFormat::Rewarded, LovinRewarded);
}

void Ads_Manager::OnRewardedAdFailedEvent(const MediatedAd& ad) {
  Log("Rewarded ad failed to load with error code: {}", ad.errorCode);
  ResumePlay();
  CallByName("LoadRewardedVideo", BackOff(++rewardedRetryAttempt), &Ads_Manager::LoadRewardedVideo);
}

void Ads_Manager::OnRewardedAdFailedToDisplayEvent(const MediatedAd& ad) {
  Log("Rewarded ad failed to display with error code: {}", ad.errorCode);
  LoadRewardedVideo();
}

void Ads_Manager::OnRewardedAdClickedEvent(const MediatedAd&) {
  OppenApp_Not_Shown = true;
  ResumePlay();
}

// Runs a copy, as the reward may ask for another video.
void Ads_Manager::PayReward() {
  // An unset NotifyReward is skipped. Running the member itself would let a reward that assigns
  // NotifyReward replace the function while it runs.
  if (const RewardUserDelegate reward = NotifyReward) reward();
}

// The reward hangs on this event alone. OnRewardedAdDismissedEvent pays nothing, so a video closed
// without this event earns nothing.
void Ads_Manager::OnRewardedAdReceivedRewardEvent(const MediatedAd&) {
  PayReward();
  SendDesignEvent("rewarded_video_completed_kz");
  ResumePlay();
}

void Ads_Manager::OnRewardedAdDismissedEvent(const MediatedAd&) {
  SendDesignEvent("rewarded_video_shown_kz");
  OppenApp_Not_Shown = true;
  ResumePlay();
  LoadRewardedVideo();
  const int64_t every = AdIDs().AppOpenAfterRewardedOccurance;
  // The zero test has to precede the remainder, as dividing by zero is undefined. The counter is
  // tested before it is raised: with every at 3, the counts 0, 3 and 6 ask for an app-open ad,
  // while 1 and 2 do not. Interstitial closings raise the same counter.
  if (AdIDs().IfNeedAppOpen && every != 0 && currentOccurrance % every == 0) ShowAdmobAppOpenAd();
  ++currentOccurrance;
}

void Ads_Manager::InitializeAppOppen() {
  Listen(AdFormat::AppOpen, AdEvent::Closed, &Ads_Manager::OnAppOpenDismissedEvent);
  Listen(AdFormat::AppOpen, AdEvent::Clicked, &Ads_Manager::OnAppOpenClickedEvent);
  Listen(AdFormat::AppOpen, AdEvent::Paid, &Ads_Manager::OnAdRevenuePaidEventAppOpen);
  Listen(AdFormat::AppOpen, AdEvent::Loaded, &Ads_Manager::OnAppOpenLoadedEvent);
}

void Ads_Manager::LoadAppOpen() {
  if (Online()) Mediation().Load(AdFormat::AppOpen, LovinAppOpen);
}

// When no ad is ready, this starts a load and shows nothing. OnAppOpenLoadedEvent shows an ad by
// itself just for the first opening, so later ones wait for another call.
void Ads_Manager::ShowAppOpen() {
  if (!AdIDs().ifUseAppOpen || !Online()) return;
  Mediation().IsReady(LovinAppOpen) ? Mediation().Show(AdFormat::AppOpen, LovinAppOpen) : LoadAppOpen();
}

void Ads_Manager::OnAppOpenLoadedEvent(const MediatedAd&) {
  // With UseadmobAppOpen on, firstOpen is left untouched here, so that the direct network's
  // OnSlotLoaded can use it for the splash.
  if (!firstOpen || !AdIDs().UseAppOpenOnSplash || !AdIDs().UseMaxAppOpen || AdIDs().UseadmobAppOpen) return;
  firstOpen = false;
  ShowAppOpen();
}

void Ads_Manager::OnAppOpenDismissedEvent(const MediatedAd&) {
  ResumePlay();
  OppenApp_Not_Shown = true;
  LoadAppOpen();
}
